#include "bench/Bench.h"
#include "core/containers/ZoSharedStringArray.h"
#include "core/system/ZoCriticalSection.h"
#include "tests/support/window/TestPump.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/window/ZoControlsWnd.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace
{
constexpr ZoRect kWindowRect(100, 100, 500, 130);
constexpr int kFewChoices = 1'000;
constexpr int kMostChoices = 1'000'000;
constexpr int kSizes = 4;
constexpr int kTypings = 15;
// What is typed, 30 characters. Every prefix of it matches the same choices and no others, so that none is answered
// from an earlier one or by a shorter text without results.
constexpr std::wstring_view kTyped = L"understairs cupboard reading l";
constexpr int kSpreadMatches = 50;

// Which of the choices match what is typed.
enum class Matches
{
    // A few, spread over the list up to its very end: every search goes through every choice.
    SpreadToTheEnd,
    // All of them: every search ends at its limit of results.
    All,
};

// Choices as long as the names of a user's lights, 60 characters.
ZoString MakeChoice(bool matches, int index)
{
    return ZoString::Format(matches ? L"Understairs cupboard reading lamp %07d, by the wide stairs"
                                    : L"Ceiling light %07d above the dining table, by the west door",
                            index);
}

// A field that suggests from a list of light names, which it hands out under a lock.
class ChoiceField : public ZoEditCtrl
{
public:
    ChoiceField(int count, Matches matches)
    {
        Options().suggestions = true;
        ZoStringArray choices;
        for (int index = 0; index < count; ++index)
        {
            // The last choice is one of those that match.
            const bool match = matches == Matches::All || (count - 1 - index) % (count / kSpreadMatches) == 0;
            choices.Add(MakeChoice(match, index));
        }
        m_choices = ZoSharedStringArray(std::move(choices));
    }

    ZoSharedStringArray GetTypeAheadChoices() override
    {
        const ZoAutoLock lock(m_lock);
        return m_choices;
    }

private:
    ZoCriticalSection m_lock;
    ZoSharedStringArray m_choices;
};

// A window with one field, which types the text into it, each keystroke painted before the next is sent, while the
// searches for the earlier ones still run.
class Typist
{
public:
    Typist(int choiceCount, Matches matches)
    {
        m_window.Create(0, L"Suggestion Bench Class", L"", WS_POPUP | WS_CLIPCHILDREN, kWindowRect, nullptr);
        m_field = m_window.AddOwnedControl(std::make_unique<ChoiceField>(choiceCount, matches));
        m_field->Create(&m_window);
        m_field->SetWindowPos(m_window.GetClientRect(), SWP_SHOWWINDOW);
        m_window.Show(SW_SHOW);
        StartOver();
    }

    ~Typist() { m_window.Destroy(); }
    Typist(const Typist&) = delete;
    Typist& operator=(const Typist&) = delete;

    // Off the clock: an empty field with the focus, without the results of an earlier typing.
    void StartOver()
    {
        if (ZoSuggestion* suggestion = m_field->GetSuggestion())
            suggestion->Hide(); // and with it the remembered results
        m_field->SetFocus();
        m_field->SetText(ZoString(), ZoEditNotify::Never, ZoEditInput::Plain);
        m_field->ActivateEditing(ZoEditSelectMode::Keep);
        TestPump::Drain();
    }

    void Type()
    {
        const HWND handle = m_window.GetHandle();
        for (const wchar_t ch : kTyped)
        {
            ::SendMessageW(handle, WM_CHAR, ch, 1);
            ::SendMessageW(handle, WM_KEYUP, 0, 1);
            while (::GetUpdateRect(handle, nullptr, FALSE))
                ::UpdateWindow(handle);
        }
    }

private:
    ZoControlsWnd m_window;
    ZoTypedWndPtr<ChoiceField> m_field;
};

// The time that the interface thread spends on a keystroke at 1,000 to 1,000,000 choices. A worker that a keystroke
// stops may be anywhere in its search, so that one typing says little: the fields take turns, one typing each, and
// the figure is the median of the ratios of many.
void ReportKeystroke(Matches matches, const char* what)
{
    std::vector<std::unique_ptr<Typist>> typists;
    for (int choices = kFewChoices; choices <= kMostChoices; choices *= 10)
        typists.push_back(std::make_unique<Typist>(choices, matches));
    const std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(
        kSizes,
        [&](int size) {
            Typist& typist = *typists[static_cast<std::size_t>(size)];
            return Bench::Time([&] { typist.Type(); }, 1, [&] { typist.StartOver(); });
        },
        kTypings);

    const auto perKey = [&](int size) { return runs[static_cast<std::size_t>(size)].GetMedian() / kTyped.size(); };
    char text[128];
    std::snprintf(text, sizeof text, "Suggestions, %s: a key, 1,000,000 choices / 1,000 (%.2f, %.2f, %.2f, %.2f ms)",
                  what, perKey(0), perKey(1), perKey(2), perKey(3));
    Bench::Report(text, runs.back() / runs.front(), 1.2);
}

const Bench kKeystroke("suggestion keystroke", [] {
    ReportKeystroke(Matches::SpreadToTheEnd, "50 match");
    ReportKeystroke(Matches::All, "all match");
});
} // namespace
