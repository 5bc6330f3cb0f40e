#pragma once

#include "core/Win32.h"

#include <atomic>

// Memory that runs out on demand. The test programs' operator new (GuardedHeap.cpp in the checked build, PlainHeap.cpp
// in the release build) asks TakeFailure before each block, so a test can make exactly one allocation fail, wherever
// in the code under test it happens, and see what the code does with std::bad_alloc.
namespace TestHeap
{
namespace Detail
{
// The thread whose next allocation fails; 0 for none.
inline std::atomic<DWORD> g_failingThread{0};
inline std::atomic<bool> g_failed{false};
} // namespace Detail

// Fails the first allocation that this thread makes while it lives, and that one only: what runs after the failure,
// such as the log line that reports it, finds memory again.
class NextAllocationFails
{
public:
    NextAllocationFails() noexcept
    {
        Detail::g_failed = false;
        Detail::g_failingThread = ::GetCurrentThreadId();
    }
    NextAllocationFails(const NextAllocationFails&) = delete;
    NextAllocationFails& operator=(const NextAllocationFails&) = delete;
    ~NextAllocationFails() { Detail::g_failingThread = 0; }

    // Whether the allocation has been made to fail, so that a test knows that its failure path ran.
    [[nodiscard]] bool HasFailed() const noexcept { return Detail::g_failed; }
};

// For operator new: true when this allocation is the one to fail.
inline bool TakeFailure() noexcept
{
    if (Detail::g_failingThread.load(std::memory_order_relaxed) == 0)
        return false;
    DWORD self = ::GetCurrentThreadId();
    if (!Detail::g_failingThread.compare_exchange_strong(self, 0))
        return false;
    Detail::g_failed = true;
    return true;
}
} // namespace TestHeap
