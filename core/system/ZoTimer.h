#pragma once

#include <atomic>
#include <cstdint>

// Whether a reading of the elapsed time also restarts the timer, at the very reading that ends the interval.
enum class ZoTimerRead
{
    Only,
    AndRestart,
};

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

    virtual std::int64_t GetElapsedNs(ZoTimerRead read);
    virtual double GetElapsedMs(ZoTimerRead read);

    [[nodiscard]] std::int64_t GetElapsedNs() const;
    [[nodiscard]] double GetElapsedMs() const;

private:
    std::atomic<std::int64_t> m_startNs;
};
