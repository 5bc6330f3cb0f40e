#include "bench/Bench.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/window/TestPump.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/window/ZoControlsWnd.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <psapi.h>
#include <random>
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

// The milliseconds of one key with its repaint, ours and the rich edit control's, typed in turns at the same place of
// the same text. Empty for a control that could not be made; a control that lost a key voids the row.
struct KeystrokeTimes
{
    Bench::Runs ours;
    Bench::Runs peer;
    bool typedAll = false;
};

KeystrokeTimes TimeKeystrokes(const ZoString& text, int caret)
{
    OurTypist ours(text, caret);
    RichEditTypist peer(text, caret);
    if (!peer.IsCreated())
        return {};

    auto [ourRuns, peerRuns] = Bench::TimeInTurns({[&] { ours.Type(); }, [&] { ours.Focus(); }},
                                                  {[&] { peer.Type(); }, [&] { peer.Focus(); }});
    const auto keys = static_cast<double>(kTyped.size());
    return {ourRuns / keys, peerRuns / keys, ours.TypedAll() && peer.TypedAll()};
}

// Either control losing a key voids the row.
Bench::Figure KeystrokeFigure(const KeystrokeTimes& times)
{
    return times.typedAll ? times.ours / times.peer : Bench::Figure::Exact(std::numeric_limits<double>::infinity());
}

// Every block in use on every heap of the process, with the heaps' own overhead: the rich edit control keeps its text
// on another heap than ours.
double GetHeapBytesInUse()
{
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

// The memory of the process that is its own, which also counts what a heap keeps after it was freed.
double GetWorkingSetBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    return static_cast<double>(counters.WorkingSetSize);
}

struct Holding
{
    double heapBytes = 0;
    double workingSetBytes = 0;
};

// The bytes that holding the text takes, made and shown; the text itself is the caller's.
template <typename Typist>
Holding MeasureHolding(const ZoString& text)
{
    const Holding before{GetHeapBytesInUse(), GetWorkingSetBytes()};
    const Typist typist(text, 0);
    return {GetHeapBytesInUse() - before.heapBytes, GetWorkingSetBytes() - before.workingSetBytes};
}

// One paragraph that wraps over many lines, with no line break in it: words in an order without a period, as a
// writer's are. (A text that repeats one sentence wraps with the sentence's period, and a key that puts the lines out
// of step with that period leaves them out of step to the paragraph's end, where a layout of its own has to follow.)
ZoString MakeParagraph(int length)
{
    constexpr std::wstring_view kWords[] = {L"the",  L"quick", L"brown", L"fox", L"jumps",  L"over",  L"lazy",
                                            L"dog,", L"and",   L"then",  L"it",  L"runs",   L"away.", L"a",
                                            L"lamp", L"in",    L"hall",  L"is",  L"dimmed", L"on",    L"kitchen"};
    std::mt19937 random(1);
    ZoString text;
    text.Reserve(static_cast<std::size_t>(length) + 16);
    while (text.GetLength() < length)
    {
        text.Append(kWords[random() % std::size(kWords)]);
        text.AppendChar(L' ');
    }
    return text.Left(length);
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
        // No handler is bound, so nothing can destroy the control.
        static_cast<void>(m_window.Edit().Clear());
    }

    void Run()
    {
        ZoEditCtrl& edit = m_window.Edit();
        static_cast<void>(edit.Paste());
        const int length = edit.GetDocumentEnd().GetOffset();
        // The markup that is stored may be longer than the pasted text, never shorter.
        m_pastedAll = m_pastedAll && length >= m_text.GetLength();
        edit.GetSelection().Set(ZoEditCtrlPosition(edit, 0, length / 4), ZoEditCtrlPosition(edit, 0, length / 4 * 3));
        static_cast<void>(edit.Delete(ZoEditDirection::Forward));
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
        Bench::Report(std::string("Edit: a keystroke and its repaint in ") + what + " characters / RichEdit 2.0",
                      KeystrokeFigure(TimeKeystrokes(MakeLines(length), length / 2)), length >= 1'000'000 ? 1.0 : 1.5);
    }
    Bench::Report("Edit: the same at the start of 1,000,000 characters / RichEdit 2.0",
                  KeystrokeFigure(TimeKeystrokes(MakeLines(1'000'000), 0)), 1.0);
});

const Bench kParagraph("edit paragraph", [] {
    // In turns, so that load on the machine falls on every size; the figure is the middle of the ratios of the
    // largest to the smallest.
    const std::array lengths{10'000, 100'000, 1'000'000};
    std::vector<std::unique_ptr<OurTypist>> typists;
    for (const int length : lengths)
        typists.push_back(std::make_unique<OurTypist>(MakeParagraph(length), length / 2));

    const std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(static_cast<int>(lengths.size()), [&](int size) {
        OurTypist& typist = *typists[static_cast<std::size_t>(size)];
        return Bench::Time([&] { typist.Type(); }, 1, [&] { typist.Focus(); }) / static_cast<double>(kTyped.size());
    });
    const bool typedAll = std::ranges::all_of(typists, [](const auto& typist) { return typist->TypedAll(); });
    char costs[96];
    std::snprintf(costs, sizeof(costs), " (%.3g, %.3g, %.3g ms)", runs[0].GetMedian(), runs[1].GetMedian(),
                  runs[2].GetMedian());
    Bench::Report(std::string("Edit: a key in one paragraph, 1,000,000 / 10,000") + costs,
                  typedAll ? runs[2] / runs[0] : Bench::Figure::Exact(std::numeric_limits<double>::infinity()), 2.0);
});

const Bench kEditMemory("edit memory", [] {
    ::LoadLibraryW(L"riched20.dll");
    const ZoString text = MakeLines(1'000'000);
    // Each control once before, so that what either makes only once is not counted.
    MeasureHolding<OurTypist>(MakeLines(1000));
    MeasureHolding<RichEditTypist>(MakeLines(1000));
    const Holding ours = MeasureHolding<OurTypist>(text);
    const Holding peer = MeasureHolding<RichEditTypist>(text);
    char sizes[64];
    std::snprintf(sizes, sizeof(sizes), " (%.1f MB, %.1f MB)", ours.heapBytes / kMegabyte, peer.heapBytes / kMegabyte);
    Bench::Report(std::string("Edit: bytes held for 1,000,000 characters of many lines / RichEdit 2.0") + sizes,
                  ours.heapBytes / peer.heapBytes, 1.0);
    std::snprintf(sizes, sizeof(sizes), " (%.1f MB, %.1f MB)", ours.workingSetBytes / kMegabyte,
                  peer.workingSetBytes / kMegabyte);
    Bench::Inform(std::string("Edit: working set that holding them adds / RichEdit 2.0") + sizes,
                  ours.workingSetBytes / peer.workingSetBytes);

    // Each key keeps the state that it leaves for undo.
    const auto bytesPerKey = [&](auto& typist) {
        constexpr int kRuns = 6;
        const double before = GetHeapBytesInUse();
        for (int run = 0; run < kRuns; ++run)
            typist.Type();
        return (GetHeapBytesInUse() - before) / (kRuns * static_cast<double>(kTyped.size()));
    };
    OurTypist ourTypist(text, text.GetLength() / 2);
    const double ourKey = bytesPerKey(ourTypist);
    RichEditTypist peerTypist(text, text.GetLength() / 2);
    const double peerKey = bytesPerKey(peerTypist);
    std::snprintf(sizes, sizeof(sizes), " (%.1f KB, %.1f KB)", ourKey / 1024, peerKey / 1024);
    Bench::Inform(std::string("Edit: bytes that a key in them adds, with its undo / RichEdit 2.0") + sizes,
                  ourKey / peerKey);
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
