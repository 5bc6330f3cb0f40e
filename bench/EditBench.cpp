#include "bench/Bench.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/window/TestPump.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/window/ZoControlsWnd.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
constexpr ZoRect kWindowRect(100, 100, 700, 500);
constexpr int kMegabyte = 1 << 20;

constexpr std::wstring_view kProse = L"The quick brown fox jumps over the lazy dog, and then it runs away. ";
constexpr std::wstring_view kHtml = L"<p>The <b>quick</b> brown fox &amp; the <font color=FF0000>lazy</font> dog.<br>";

ZoString Repeat(ZoTextView piece, int length)
{
    return RepeatedText(piece, length / piece.GetLength() + 1);
}

// A window that is filled by one multi-line edit control, which has the focus.
class EditWindow
{
public:
    EditWindow()
    {
        m_host.Create(0, L"Edit Bench Class", L"", WS_POPUP | WS_CLIPCHILDREN, kWindowRect, nullptr);
        m_edit = m_host.CreateEditCtrl({});
        m_edit->Options().multiLine = true;
        m_edit->SetWindowPos(m_host.GetClientRect(), SWP_SHOWWINDOW);
        m_host.Show(SW_SHOW);
        m_edit->SetFocus();
        TestPump::Drain();
    }

    ZoControlsWnd& Host() { return m_host; }
    ZoEditCtrl& Edit() { return *m_edit; }

private:
    ZoControlsWnd m_host;
    ZoTypedWndPtr<ZoEditCtrl> m_edit;
};

constexpr std::wstring_view kTyped = L"a few more words ";
constexpr int kTypingRuns = 5;

// Each keystroke is painted before the next.
double TimeKeystrokes(HWND window)
{
    return Bench::Time(
        [&] {
            for (const wchar_t ch : kTyped)
            {
                ::SendMessageW(window, WM_CHAR, ch, 1);
                ::SendMessageW(window, WM_KEYUP, 0, 1);
                while (::GetUpdateRect(window, nullptr, FALSE))
                    ::UpdateWindow(window);
            }
        },
        kTypingRuns);
}

// A time is of no use unless every key reached the text.
double CheckTyped(double milliseconds, int lengthBefore, int lengthAfter)
{
    const int expected = lengthBefore + kTypingRuns * static_cast<int>(kTyped.size());
    return lengthAfter == expected ? milliseconds : std::numeric_limits<double>::infinity();
}

double TimeOurKeystrokes(const ZoString& text, int caret)
{
    EditWindow window;
    window.Edit().SetText(text);
    window.Edit().ActivateEditing(ZoEditCtrlPosition(window.Edit(), 0, caret), ZoEditSelectMode::Keep);
    TestPump::Drain();
    const double milliseconds = TimeKeystrokes(window.Host().GetHandle());
    return CheckTyped(milliseconds, text.GetLength(), window.Edit().GetText().GetLength());
}

double TimeSystemKeystrokes(const ZoString& text, int caret)
{
    const HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE,
                                        kWindowRect.left, kWindowRect.top, kWindowRect.Width(), kWindowRect.Height(),
                                        nullptr, nullptr, nullptr, nullptr);
    ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ::SetWindowTextW(edit, text.c_str());
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, caret, caret);
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    TestPump::Drain();

    const double milliseconds = TimeKeystrokes(edit);
    const int typedLength = ::GetWindowTextLengthW(edit);
    ::DestroyWindow(edit);
    return CheckTyped(milliseconds, text.GetLength(), typedLength);
}

double TimePasteAndDelete(bool designView, int bytes)
{
    const ZoString text = Repeat(designView ? kHtml : kProse, bytes);
    ZoSetClipboardText(text);
    ZoSetClipboardHTML(text);

    EditWindow window;
    ZoEditCtrl& edit = window.Edit();
    edit.Options().designView = designView;
    int length = 0;
    const auto pasteAndDelete = [&] {
        edit.Paste();
        length = edit.GetDocumentEnd().GetOffset();
        edit.GetSelection().Set(ZoEditCtrlPosition(edit, 0, length / 4), ZoEditCtrlPosition(edit, 0, length / 4 * 3));
        edit.Delete(1);
        edit.Update();
    };
    const double milliseconds = Bench::Time(pasteAndDelete, 5, [&] { edit.Clear(); });
    // The markup that is stored may be longer than the pasted text, never shorter.
    return length >= text.GetLength() ? milliseconds : std::numeric_limits<double>::infinity();
}

const Bench kKeystroke("edit keystroke", [] {
    constexpr int kLength = 10000;
    const ZoString text = Repeat(RepeatedText(kProse, 5) + L"\r\n", kLength).Left(kLength);
    const double ours = TimeOurKeystrokes(text, kLength / 2);
    const double system = TimeSystemKeystrokes(text, kLength / 2);
    Bench::Report("Edit: a keystroke and its repaint in 10,000 characters / the system's EDIT control",
                  std::isinf(system) ? system : ours / system, 2.0);
});

const Bench kPaste("edit paste", [] {
    for (const bool designView : {false, true})
    {
        const std::string what = std::string("Edit: paste ") + (designView ? "HTML" : "text") + " and delete half, ";
        const double small = TimePasteAndDelete(designView, kMegabyte / 100);
        const double medium = TimePasteAndDelete(designView, kMegabyte / 10);
        Bench::Report(what + "100 KB / 10 KB", medium / small, 15);
        Bench::Report(what + "1 MB / 100 KB", TimePasteAndDelete(designView, kMegabyte) / medium, 15);
    }
});
} // namespace
