#include "bench/Bench.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/window/TestPump.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/window/ZoControlsWnd.h"

#include <limits>
#include <richedit.h>
#include <string>
#include <vector>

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

// Types the keys where the caret is, each painted before the next, and answers whether every key reached the text.
class Typist
{
public:
    virtual ~Typist() = default;

    // Off the clock: the controls take turns at the focus.
    void Focus()
    {
        ::SetFocus(m_window);
        TestPump::Drain();
    }

    void Type()
    {
        for (const wchar_t ch : kTyped)
        {
            ::SendMessageW(m_window, WM_CHAR, ch, 1);
            ::SendMessageW(m_window, WM_KEYUP, 0, 1);
            while (::GetUpdateRect(m_window, nullptr, FALSE))
                ::UpdateWindow(m_window);
        }
        ++m_runs;
    }

    bool TypedAll() { return GetLength() == m_startLength + m_runs * static_cast<int>(kTyped.size()); }

protected:
    void Start(HWND window)
    {
        m_window = window;
        m_startLength = GetLength();
    }

    virtual int GetLength() = 0;

private:
    HWND m_window = nullptr;
    int m_startLength = 0;
    int m_runs = 0;
};

class OurTypist : public Typist
{
public:
    OurTypist(const ZoString& text, int caret)
    {
        // The focus goes back and forth, and each return would select all.
        m_window.Edit().WindowOptions().keepEditingOnFocusLoss = true;
        m_window.Edit().SetText(text);
        m_window.Edit().ActivateEditing(ZoEditCtrlPosition(m_window.Edit(), 0, caret), ZoEditSelectMode::Keep);
        TestPump::Drain();
        Start(m_window.Host().GetHandle());
    }

private:
    int GetLength() override { return m_window.Edit().GetText().GetLength(); }

    EditWindow m_window;
};

// The system's rich edit control, which holds its text in a structure made for editing.
class RichEditTypist : public Typist
{
public:
    RichEditTypist(const ZoString& text, int caret)
        : m_edit(::CreateWindowExW(0, RICHEDIT_CLASSW, L"", WS_POPUP | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE,
                                   kWindowRect.left, kWindowRect.top, kWindowRect.Width(), kWindowRect.Height(),
                                   nullptr, nullptr, nullptr, nullptr))
    {
        ::SendMessageW(m_edit, EM_EXLIMITTEXT, 0, std::numeric_limits<int>::max());
        ::SendMessageW(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
        ::SetWindowTextW(m_edit, text.c_str());
        ::SetFocus(m_edit);
        ::SendMessageW(m_edit, EM_SETSEL, caret, caret);
        ::SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
        TestPump::Drain();
        Start(m_edit);
    }

    ~RichEditTypist() override { ::DestroyWindow(m_edit); }
    RichEditTypist(const RichEditTypist&) = delete;
    RichEditTypist& operator=(const RichEditTypist&) = delete;

    bool IsCreated() const { return m_edit != nullptr; }

private:
    int GetLength() override
    {
        // Counted as the other control counts, with CR LF for each line break.
        const GETTEXTLENGTHEX query{.flags = GTL_USECRLF | GTL_PRECISE | GTL_NUMCHARS, .codepage = 1200};
        return static_cast<int>(::SendMessageW(m_edit, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0));
    }

    HWND m_edit;
};

// Lines as a user writes them: short ones, a paragraph that wraps, and empty lines between paragraphs.
ZoString MakeLines(int length)
{
    const ZoString paragraph =
        ZoString(kProse) + L"\r\n" + RepeatedText(kProse, 4) + L"\r\n\r\n" + ZoString(kProse.substr(0, 30)) + L"\r\n";
    return Repeat(paragraph, length).Left(length);
}

// The milliseconds of one key with its repaint, ours and the rich edit control's, typed in turns in the middle of the
// same text. Empty for a control that could not be made; a control that lost a key voids the row.
struct KeystrokeTimes
{
    Bench::Runs ours;
    Bench::Runs peer;
    bool typedAll = false;
};

KeystrokeTimes TimeKeystrokes(int length)
{
    const ZoString text = MakeLines(length);
    OurTypist ours(text, length / 2);
    RichEditTypist peer(text, length / 2);
    if (!peer.IsCreated())
        return {};

    auto [ourRuns, peerRuns] = Bench::TimeInTurns({[&] { ours.Type(); }, [&] { ours.Focus(); }},
                                                  {[&] { peer.Type(); }, [&] { peer.Focus(); }});
    const auto keys = static_cast<double>(kTyped.size());
    return {ourRuns / keys, peerRuns / keys, ours.TypedAll() && peer.TypedAll()};
}

// The milliseconds of pasting a text and deleting half of it, in a control of its own for each size.
class PasteAndDelete
{
public:
    PasteAndDelete(bool designView, int bytes) : m_text(Repeat(designView ? kHtml : kProse, bytes))
    {
        m_window.Edit().Options().designView = designView;
    }

    // Off the clock: the clipboard holds the text of one size at a time.
    void Prepare()
    {
        ZoSetClipboardText(m_text);
        ZoSetClipboardHTML(m_text);
        m_window.Edit().Clear();
    }

    void Run()
    {
        ZoEditCtrl& edit = m_window.Edit();
        edit.Paste();
        const int length = edit.GetDocumentEnd().GetOffset();
        // The markup that is stored may be longer than the pasted text, never shorter.
        m_pastedAll = m_pastedAll && length >= m_text.GetLength();
        edit.GetSelection().Set(ZoEditCtrlPosition(edit, 0, length / 4), ZoEditCtrlPosition(edit, 0, length / 4 * 3));
        edit.Delete(ZoEditDirection::Forward);
        edit.Update();
    }

    [[nodiscard]] bool PastedAll() const { return m_pastedAll; }

private:
    ZoString m_text;
    EditWindow m_window;
    bool m_pastedAll = true;
};

const Bench kKeystroke("edit keystroke", [] {
    ::LoadLibraryW(L"riched20.dll");
    for (const auto& [length, what] : {std::pair(10'000, "10,000"), {100'000, "100,000"}, {1'000'000, "1,000,000"}})
    {
        // Either control losing a key voids the row.
        const KeystrokeTimes times = TimeKeystrokes(length);
        const Bench::Figure figure =
            times.typedAll ? times.ours / times.peer : Bench::Figure::Exact(std::numeric_limits<double>::infinity());
        Bench::Report(std::string("Edit: a keystroke and its repaint in ") + what + " characters / RichEdit 2.0",
                      figure, 1.5);
    }
});

const Bench kPaste("edit paste", [] {
    for (const bool designView : {false, true})
    {
        const std::string what = std::string("Edit: paste ") + (designView ? "HTML" : "text") + " and delete half, ";
        PasteAndDelete small(designView, kMegabyte / 100);
        PasteAndDelete medium(designView, kMegabyte / 10);
        PasteAndDelete large(designView, kMegabyte);
        PasteAndDelete* sizes[] = {&small, &medium, &large};
        const std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(
            3, [&](int size) { return Bench::Time([&] { sizes[size]->Run(); }, 1, [&] { sizes[size]->Prepare(); }); });
        const bool pastedAll = small.PastedAll() && medium.PastedAll() && large.PastedAll();
        const auto figure = [&](int larger, int smaller) {
            return pastedAll ? runs[larger] / runs[smaller]
                             : Bench::Figure::Exact(std::numeric_limits<double>::infinity());
        };
        Bench::Report(what + "100 KB / 10 KB", figure(1, 0), 15);
        Bench::Report(what + "1 MB / 100 KB", figure(2, 1), 15);
    }
});
} // namespace
