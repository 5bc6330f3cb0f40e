#include "core/system/ZoTimer.h"

#include "core/Win32.h"

namespace
{
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
constexpr double kNsPerMs = 1'000'000.0;

std::int64_t NowNs()
{
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    ::QueryPerformanceCounter(&count);
    ::QueryPerformanceFrequency(&frequency);

    // Whole seconds and the rest are scaled apart; scaling the count first would overflow within the hour.
    const std::int64_t seconds = count.QuadPart / frequency.QuadPart;
    const std::int64_t rest = count.QuadPart % frequency.QuadPart;
    return seconds * kNsPerSecond + rest * kNsPerSecond / frequency.QuadPart;
}
} // namespace

ZoTimer::ZoTimer() : m_startNs(NowNs()) {}

ZoTimer::ZoTimer(const ZoTimer& other) : m_startNs(other.m_startNs.load()) {}

ZoTimer& ZoTimer::operator=(const ZoTimer& other)
{
    m_startNs = other.m_startNs.load();
    return *this;
}

void ZoTimer::Start()
{
    m_startNs = NowNs();
}

std::int64_t ZoTimer::GetElapsedNs(ZoTimerRead read)
{
    if (read == ZoTimerRead::Only)
        return GetElapsedNs();

    const std::int64_t now = NowNs();
    return now - m_startNs.exchange(now);
}

double ZoTimer::GetElapsedMs(ZoTimerRead read)
{
    return static_cast<double>(GetElapsedNs(read)) / kNsPerMs;
}

std::int64_t ZoTimer::GetElapsedNs() const
{
    // The start is read first, so that a restart in between cannot make the result negative.
    const std::int64_t start = m_startNs;
    return NowNs() - start;
}

double ZoTimer::GetElapsedMs() const
{
    return static_cast<double>(GetElapsedNs()) / kNsPerMs;
}
