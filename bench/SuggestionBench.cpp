#include "bench/Bench.h"
#include "core/system/ZoCriticalSection.h"
#include "tests/support/window/TestPump.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/window/ZoControlsWnd.h"

#include <string_view>

namespace
{
constexpr ZoRect kWindowRect(100, 100, 500, 130);
constexpr int kFewChoices = 1'000;
constexpr int kManyChoices = 100'000;

// A field that suggests from a list of light names, which it hands out under a lock.
class ChoiceField : public ZoEditCtrl
{
public:
    explicit ChoiceField(int count)
    {
        Options().suggestions = true;
        for (int index = 0; index < count; ++index)
            m_choices.Add(ZoString::Format(L"Ceiling light %d", index));
    }

    bool GetTypeAheadChoices(ZoStringArray& choices) override
    {
        const ZoAutoLock lock(m_lock);
        choices = m_choices;
        return true;
    }

private:
    ZoCriticalSection m_lock;
    ZoStringArray m_choices;
};

// The time the interface thread spends on typing a few characters, each painted before the next, while the searches
// for the earlier ones still run.
double TimeKeystrokes(int choiceCount)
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
        for (const wchar_t ch : std::wstring_view(L"light 12"))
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
        field->SetText(ZoString(), ZoEditNotify::Never, /*raw=*/false);
        field->ActivateEditing(ZoEditSelectMode::Keep);
        TestPump::Drain();
    };
    const double milliseconds = Bench::Time(type, 7, startOver);
    window.Destroy();
    return milliseconds;
}

const Bench kKeystroke("suggestion keystroke", [] {
    const double few = TimeKeystrokes(kFewChoices);
    Bench::Report("Suggestions: a keystroke with 100,000 choices / with 1,000", TimeKeystrokes(kManyChoices) / few,
                  2.0);
});
} // namespace
