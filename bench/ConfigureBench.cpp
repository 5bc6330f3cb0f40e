#include "bench/Bench.h"
#include "core/ZoBoundary.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/system/ZoTimer.h"
#include "plugin/LightingSettings.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedHome.h"
#include "standin/server/SimulatedServer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr UINT kLookAgain = WM_APP + 1;

// Times a modal dialog from the call that opens it until it is shown and painted, and then closes it. The look comes
// through the dialog's own loop, as a message to a window of the bench's; while the dialog is not shown yet (a busy
// indicator may pump messages while the dialog still checks its server), it is posted again.
class OpenTimer
{
public:
    OpenTimer()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &WindowProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        ::RegisterClassW(&windowClass);
        m_window = ::CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, this);
    }

    ~OpenTimer()
    {
        ::DestroyWindow(m_window);
        ::UnregisterClassW(kClassName, ::GetModuleHandleW(nullptr));
    }

    OpenTimer(const OpenTimer&) = delete;
    OpenTimer& operator=(const OpenTimer&) = delete;

    // `open` returns when the dialog has ended; `find` answers its window.
    double Time(const std::function<void()>& open, const std::function<HWND()>& find)
    {
        m_find = find;
        m_shownMs = -1;
        const ZoTimer timer;
        m_timer = &timer;
        ::PostMessageW(m_window, kLookAgain, 0, 0);
        open();
        m_timer = nullptr;
        if (m_shownMs < 0)
            throw std::runtime_error("the dialog was not shown");
        return m_shownMs;
    }

private:
    static constexpr const wchar_t* kClassName = L"Configure Bench Open Timer";

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            ::SetWindowLongPtrW(window, GWLP_USERDATA,
                                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<OpenTimer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == kLookAgain && self)
        {
            self->Look();
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    void Look()
    {
        const HWND dialog = m_timer ? m_find() : nullptr;
        if (!dialog || !::IsWindowVisible(dialog))
        {
            if (m_timer)
                ::PostMessageW(m_window, kLookAgain, 0, 0);
            return;
        }
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        m_shownMs = m_timer->GetElapsedMs();
        ::PostMessageW(dialog, WM_CLOSE, 0, 0);
    }

    HWND m_window = nullptr;
    std::function<HWND()> m_find;
    const ZoTimer* m_timer = nullptr;
    double m_shownMs = -1;
};

// A dialog template in memory, as a resource compiler lays it out: the header, its menu, class, title and font, then
// each control, every one aligned to four bytes.
class DialogTemplate
{
public:
    DialogTemplate(std::wstring_view title, short width, short height)
    {
        const DLGTEMPLATE header{.style = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                 .dwExtendedStyle = 0,
                                 .cdit = 0,
                                 .x = 0,
                                 .y = 0,
                                 .cx = width,
                                 .cy = height};
        Append(&header, sizeof header);
        AppendWord(0); // no menu
        AppendWord(0); // the dialog class
        AppendText(title);
        AppendWord(kFontPoints);
        AppendText(L"MS Shell Dlg");
    }

    void AddControl(WORD atom, std::wstring_view text, DWORD style, short x, short y, short width, short height,
                    WORD id = 0)
    {
        Align();
        const DLGITEMTEMPLATE item{.style = style | WS_CHILD | WS_VISIBLE,
                                   .dwExtendedStyle = 0,
                                   .x = x,
                                   .y = y,
                                   .cx = width,
                                   .cy = height,
                                   .id = id};
        Append(&item, sizeof item);
        AppendWord(kAtomFollows);
        AppendWord(atom);
        AppendText(text);
        AppendWord(0); // no creation data
        ++reinterpret_cast<DLGTEMPLATE*>(m_words.data())->cdit;
    }

    [[nodiscard]] const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    static constexpr WORD kFontPoints = 8;
    static constexpr WORD kAtomFollows = 0xFFFF;

    void Append(const void* data, std::size_t size)
    {
        const std::size_t at = m_words.size();
        m_words.resize(at + (size + 1) / sizeof(WORD));
        std::memcpy(m_words.data() + at, data, size);
    }

    void AppendWord(WORD word) { m_words.push_back(word); }

    void AppendText(std::wstring_view text)
    {
        m_words.insert(m_words.end(), text.begin(), text.end());
        m_words.push_back(0);
    }

    void Align()
    {
        if (m_words.size() % 2 != 0)
            m_words.push_back(0);
    }

    std::vector<WORD> m_words;
};

constexpr WORD kButton = 0x0080;
constexpr WORD kEdit = 0x0081;
constexpr WORD kStatic = 0x0082;
constexpr int kAddressId = 100;
constexpr int kStatusId = 101;
constexpr const wchar_t* kPlainTitle = L"Configure Lighting, plain";

// The configure dialog's seven controls as a plain dialog: the address and its label, the status line and its label,
// the check box, OK and Cancel. It shows the texts that the configure dialog shows, without asking a server.
DialogTemplate MakePlainDialog()
{
    DialogTemplate dialog(kPlainTitle, 267, 92);
    dialog.AddControl(kStatic, L"Server URL:", SS_LEFT, 7, 9, 50, 8);
    dialog.AddControl(kEdit, L"", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 7, 200, 14, kAddressId);
    dialog.AddControl(kStatic, L"  Status:", SS_LEFT, 7, 29, 50, 8);
    dialog.AddControl(kStatic, L"", SS_LEFT | SS_SUNKEN, 60, 27, 200, 14, kStatusId);
    dialog.AddControl(kButton, L"Hide the All On and All Off buttons", BS_AUTOCHECKBOX | WS_TABSTOP, 60, 47, 200, 10);
    dialog.AddControl(kButton, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 156, 71, 50, 14, IDOK);
    dialog.AddControl(kButton, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 210, 71, 50, 14, IDCANCEL);
    return dialog;
}

INT_PTR CALLBACK PlainDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    switch (message)
    {
    case WM_INITDIALOG:
        ::SetDlgItemTextW(dialog, kAddressId, L"http://localhost:52125/");
        ::SetDlgItemTextW(dialog, kStatusId, L"Status: 3 scenes and 5 devices available.");
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            ::EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// The requests that the configure dialog's check makes, through the host's reader as its loader makes them: the root,
// the devices and the scenes, each reply read to its end.
void CheckThroughReader(const std::wstring& server)
{
    char reply[4096];
    for (const wchar_t* path : {L"api/v1/", L"api/v1/nodes", L"api/v1/scenes"})
    {
        const ZoBoundaryPtr<IZoGenericReader> reader(CreateGenericReader((server + path).c_str()));
        reader->SetInfo(ZoReaderInfo::kRequestHeaders, L"Accept-Encoding: gzip");
        if (!reader->Open())
            throw std::runtime_error("the simulated server did not answer");
        while (reader->Read(reply, sizeof reply) == static_cast<int>(sizeof reply))
        {
        }
    }
}

// No goal: opening, the configure dialog checks its server, three requests that the plain dialog does not make.
const Bench kConfigure("configure dialog", [] {
    SimulatedHome home;
    const SimulatedServer server(home);
    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;
    plugin.Show({800, 600});
    const DialogTemplate plain = MakePlainDialog();

    OpenTimer timer;
    const auto openOurs = [&] {
        return timer.Time([&] { plugin.Configure(); },
                          [] { return ::FindWindowW(L"Quorvane Popup Class", L"Configure Lighting"); });
    };
    const auto openPlain = [&] {
        return timer.Time(
            [&] {
                ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), plain.Get(), nullptr, PlainDialogProcedure, 0);
            },
            [] { return ::FindWindowW(L"#32770", kPlainTitle); });
    };
    // Once each before the timing, for what a first dialog loads.
    openOurs();
    openPlain();
    const std::wstring url = server.GetUrl() + L"/";
    const auto openPlainAndCheck = [&] {
        const ZoTimer requests;
        CheckThroughReader(url);
        return requests.GetElapsedMs() + openPlain();
    };
    const std::vector<Bench::Runs> runs = Bench::TimeRoundsInTurns(3, [&](int side) {
        switch (side)
        {
        case 0:
            return openOurs();
        case 1:
            return openPlain();
        default:
            return openPlainAndCheck();
        }
    });
    char what[128];
    std::snprintf(what, sizeof what, "Open the configure dialog / a plain dialog of its seven controls (%.1f, %.1f ms)",
                  runs[0].GetMedian(), runs[1].GetMedian());
    Bench::Inform(what, runs[0] / runs[1]);
    Bench::Inform("Open it / the plain dialog and the three requests of its check through the reader",
                  runs[0] / runs[2]);
});
} // namespace
