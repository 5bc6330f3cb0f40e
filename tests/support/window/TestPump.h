#pragma once

#include "core/Win32.h"
#include "core/system/ZoTimer.h"

#include <deque>
#include <functional>

// The message loop of a test. Messages go through the host's pump, as they do in the product; a quit message is left
// in the queue.
namespace TestPump
{
// Generous, because it only ever runs out in a test that fails.
inline constexpr int kTimeLimitMs = 10000;

// Deals with all that is queued, paints included.
void Drain();

// False when the time limit passes first:  ASSERT_TRUE(TestPump::Until([&] { return tooltip.IsShown(); }));
[[nodiscard]] bool Until(const std::function<bool()>& condition, int timeLimitMs = kTimeLimitMs);

// Only for showing that something does not happen.
void For(int milliseconds);

// Plays the events of one gesture, each after the messages of the one before. If one of them opens a modal loop, or
// the caller is a step of a ModalScript, the script plays the rest.
void Play(std::deque<std::function<void()>> events);
} // namespace TestPump

// Steps that run inside a modal loop, while the test itself is blocked in the call that opened it:
//
//     ModalScript script;
//     script.When([&] { return dialog.IsVisible(); }, [] { TestKeyboard::Type(L"abc"); })
//           .Then([&] { EXPECT_EQ(edit.GetText(), L"abc"); TestKeyboard::Press(VK_RETURN); });
//     EXPECT_EQ(dialog.DoModal(), ZoPopupResult::kOk);
//
// Input sent by a step is left for the modal loop to fetch, so its effects show in the next step. Steps don't pump.
// When a condition never holds or the loop never ends, the test fails and a quit message breaks the loop.
class ModalScript
{
public:
    ModalScript();

    // Fails the test if a step has not run.
    ~ModalScript();

    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    ModalScript& When(std::function<bool()> condition, std::function<void()> action);
    ModalScript& Then(std::function<void()> action);

private:
    struct Step
    {
        std::function<bool()> condition;
        std::function<void()> action;
    };

    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Advance();

    std::deque<Step> m_steps;
    int m_stepsDone = 0;
    ZoTimer m_sinceLastStep;
    UINT_PTR m_timerId = 0;

    static inline ModalScript* s_current = nullptr;
};
