#pragma once

#include "core/Win32.h"

#include <atomic>

// Holds each worker that arrives until all of them have, so that a test knows they were at work together. It spins
// instead of using std::latch, whose wait in this toolchain's library can miss its wake-up and then sleeps for ever.
class WorkerRendezvous
{
public:
    explicit WorkerRendezvous(int count) : m_missing(count) {}

    void ArriveAndWait()
    {
        --m_missing;
        while (!IsComplete())
            ::SwitchToThread();
    }

    bool IsComplete() const { return m_missing.load() <= 0; }

private:
    std::atomic<int> m_missing;
};
