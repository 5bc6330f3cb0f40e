#pragma once

#include <atomic>
#include <cstdint>

// A stopwatch on the monotonic clock. It runs from its construction, and one thread may read it while another
// restarts it.
class ZoTimer
{
public:
    ZoTimer();
    ZoTimer(const ZoTimer& other);
    ZoTimer& operator=(const ZoTimer& other);
    virtual ~ZoTimer() = default;

    virtual void Start();

    // With `reset`, the next interval starts at the very reading that ends this one.
    virtual std::int64_t GetElapsedNs(bool reset);
    virtual double GetElapsedMs(bool reset);

    [[nodiscard]] std::int64_t GetElapsedNs() const;
    [[nodiscard]] double GetElapsedMs() const;

private:
    std::atomic<std::int64_t> m_startNs;
};
