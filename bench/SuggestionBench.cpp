#include "bench/Bench.h"
#include "core/system/ZoCriticalSection.h"
#include "tests/support/window/TestPump.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/window/ZoControlsWnd.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

namespace
{
constexpr ZoRect kWindowRect(100, 100, 500, 130);
constexpr int kFewChoices = 1'000;
constexpr int kMostChoices = 1'000'000;
constexpr int kTypings = 4;
constexpr int kRuns = 5;
// What is typed. Every prefix of it matches the same few choices, so that each search has fewer results than its
// limit and goes through every choice, and none is answered from an earlier one.
constexpr std::wstring_view kTyped = L"understairs cupboard lamp";
constexpr int kMatchingChoices = 10;

// A field that suggests from a list of light names, which it hands out under a lock.
class ChoiceField : public ZoEditCtrl
{
public:
    explicit ChoiceField(int count)
    {
        Options().suggestions = true;
        for (int index = 0; index < count; ++index)
        {
            // The last choice is one of those that match.
            const bool matches = (count - 1 - index) % (count / kMatchingChoices) == 0;
            m_choices.Add(ZoString::Format(matches ? L"Understairs cupboard lamp %d" : L"Ceiling light %d", index));
        }
    }

    ZoStringArray GetTypeAheadChoices() override
    {
        const ZoAutoLock lock(m_lock);
        return m_choices;
    }

private:
    ZoCriticalSection m_lock;
    ZoStringArray m_choices;
};

// The time the interface thread spends on a keystroke, each painted before the next, while the searches for the
// earlier ones still run. A worker that a keystroke stops may be anywhere in its search, so that one typing of the
// text says little: each figure spans several.
double TimeKeystroke(int choiceCount)
{
    ZoControlsWnd window;
    window.Create(0, L"Suggestion Bench Class", L"", WS_POPUP | WS_CLIPCHILDREN, kWindowRect, nullptr);
    auto field = window.AddOwnedControl(std::make_unique<ChoiceField>(choiceCount));
    field->Create(&window);
    field->SetWindowPos(window.GetClientRect(), SWP_SHOWWINDOW);
    window.Show(SW_SHOW);
    field->SetFocus();
    TestPump::Drain();

    const HWND handle = window.GetHandle();
    const auto type = [&] {
        for (const wchar_t ch : kTyped)
        {
            ::SendMessageW(handle, WM_CHAR, ch, 1);
            ::SendMessageW(handle, WM_KEYUP, 0, 1);
            while (::GetUpdateRect(handle, nullptr, FALSE))
                ::UpdateWindow(handle);
        }
    };
    const auto startOver = [&] {
        if (ZoSuggestion* suggestion = field->GetSuggestion())
            suggestion->Hide(); // and with it the remembered results
        field->SetText(ZoString(), ZoEditNotify::Never, ZoEditInput::Plain);
        field->ActivateEditing(ZoEditSelectMode::Keep);
        TestPump::Drain();
    };
    const auto typeSeveralTimes = [&] {
        double milliseconds = 0;
        for (int typing = 0; typing < kTypings; ++typing)
            milliseconds += Bench::Time(type, 1, startOver);
        return milliseconds;
    };
    double fastest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run)
        fastest = std::min(fastest, typeSeveralTimes());
    window.Destroy();
    return fastest / (kTypings * static_cast<double>(kTyped.size()));
}

const Bench kKeystroke("suggestion keystroke", [] {
    std::vector<double> milliseconds;
    for (int choices = kFewChoices; choices <= kMostChoices; choices *= 10)
        milliseconds.push_back(TimeKeystroke(choices));
    char what[128];
    std::snprintf(what, sizeof what, "Suggestions: a keystroke, 1,000,000 choices / 1,000 (%.2f, %.2f, %.2f, %.2f ms)",
                  milliseconds[0], milliseconds[1], milliseconds[2], milliseconds[3]);
    Bench::Report(what, milliseconds.back() / milliseconds.front(), 1.2);
});
} // namespace
