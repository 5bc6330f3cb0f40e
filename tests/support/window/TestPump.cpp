/*
 * Runs the message loop for tests and plays scripted steps inside modal loops. Until drains the
 * queue and waits in short slices until its condition holds. Play appends a gesture's events to a
 * queue that it shares with ModalScript: normally they are played on the spot with a drain after
 * each, but inside a modal loop the script's timer takes one per tick, ahead of the next step.
 */
#include "tests/support/window/TestPump.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/system/ZoScopedValue.h"

#include <gtest/gtest.h>

#include <cassert>
#include <tuple>
#include <utility>

namespace
{

constexpr DWORD kPollIntervalMs = 5;

std::deque<std::function<void()>> g_pendingEvents;
// Set while a step's action runs, so that Play only queues its events; pumping there would take
// input away from the modal loop.
bool g_insideStep = false;

bool PlayNextEvent()
{
    if (g_pendingEvents.empty())
        return false;

    // Taken off the queue before it runs, because it may open a modal loop whose ticks play the
    // events after it.
    const std::function<void()> event = std::move(g_pendingEvents.front());
    g_pendingEvents.pop_front();
    event();
    return true;
}

void PlayPendingEvents()
{
    while (PlayNextEvent())
        TestPump::Drain();
}

} // namespace

void TestPump::Drain()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        // PeekMessageW has removed the quit message, so it is posted again for the loop outside.
        // Without the return, this loop would fetch it for ever.
        if (message.message == WM_QUIT)
        {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        GetHostMessagePump().DispatchMessage(message);
    }
}

bool TestPump::Until(const std::function<bool()>& condition, int timeLimitMs)
{
    const ZoTimer stopwatch;
    // The condition is tested before the time, so one that holds after a late drain still counts.
    for (Drain(); !condition(); Drain())
    {
        if (stopwatch.GetElapsedMs() > timeLimitMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollIntervalMs, QS_ALLINPUT);
    }
    return true;
}

void TestPump::For(int milliseconds)
{
    std::ignore = Until([] { return false; }, milliseconds);
}

void TestPump::Play(std::deque<std::function<void()>> events)
{
    for (std::function<void()>& event : events)
        g_pendingEvents.push_back(std::move(event));
    if (!g_insideStep)
        PlayPendingEvents();
}

// A timer message comes only when the queue holds nothing else, so each tick finds the previous one's work done.
ModalScript::ModalScript() : m_timerId(::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTick))
{
    // The timer callback carries no pointer to the script and finds it through s_current, so only
    // one may exist at a time.
    assert(!s_current);
    s_current = this;
}

ModalScript::~ModalScript()
{
    ::KillTimer(nullptr, m_timerId);
    s_current = nullptr;
    EXPECT_TRUE(m_steps.empty()) << "The modal loop ended before step " << m_stepsDone + 1 << " of its script";

    // The key or button that ended the loop is still down.
    PlayPendingEvents();
}

ModalScript& ModalScript::When(std::function<bool()> condition, std::function<void()> action)
{
    m_steps.push_back({std::move(condition), std::move(action)});
    return *this;
}

ModalScript& ModalScript::Then(std::function<void()> action)
{
    return When([] { return true; }, std::move(action));
}

void CALLBACK ModalScript::OnTick(HWND, UINT, UINT_PTR, DWORD)
{
    if (s_current && !PlayNextEvent())
        s_current->Advance();
}

void ModalScript::Advance()
{
    if (!m_steps.empty() && m_steps.front().condition())
    {
        // Taken out first: the action may open another modal loop, in which the script goes on.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        ++m_stepsDone;
        // Each step gets the full time limit, counted from the start of the one before.
        m_sinceLastStep.Start();
        const ZoScopedValue insideStep(g_insideStep, true);
        step.action();
    }
    else if (m_sinceLastStep.GetElapsedMs() > TestPump::kTimeLimitMs)
    {
        ADD_FAILURE() << "The modal loop is stuck after step " << m_stepsDone << " of its script";
        // With the steps gone, the destructor does not report the same failure again.
        m_steps.clear();
        m_sinceLastStep.Start();
        ::PostQuitMessage(0);
    }
}
