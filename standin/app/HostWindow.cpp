/*
 * Shows the plug-in's entries in an owner-drawn list box beside a panel of lights, and runs the
 * message loop. Messages reach the object through a pointer in the window's user data, which is
 * set after creation and cleared when the loop ends. The list box holds no texts, so m_entries is
 * what it draws from, and it is fetched again after each activation or configuration. A timer
 * polls the lights and repaints their panel when they have changed.
 */
#include "standin/app/HostWindow.h"

#include "plugin/api/GallerionProperty.h"

#include <algorithm>

namespace
{
constexpr const wchar_t* kClassName = L"Gallerion Host Class";
constexpr const wchar_t* kConfigureText = L"Configure";
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr int kListId = 100;
constexpr int kConfigureId = 101;

// The simulated server answers any client, so its lights are polled rather than read after each command.
constexpr UINT_PTR kLightsTimer = 1;
constexpr UINT kLightsIntervalMs = 100;

// Grows the client size by the frame of kWindowStyle, then moves the result from its own centre to
// that of the work area. The adjusted rectangle may start at negative coordinates, which does not
// matter as only the distance between the centres counts.
ZoRect GetCenteredWindowRect(ZoSize clientSize)
{
    ZoRect rect(clientSize);
    ::AdjustWindowRect(&rect, kWindowStyle, FALSE);
    ZoRect workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    return rect.Shifted(workArea.Center() - rect.Center());
}
} // namespace

bool HostWindow::CanOpen()
{
    // The trial window lacks WS_VISIBLE, so it never appears, and its owner destroys it on return.
    const ZoUniqueHandle<HWND, ::DestroyWindow> trial(
        ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    return static_cast<bool>(trial);
}

// The home is kept only when the lights are simulated, so later code can test m_home alone to
// choose between the lights and the notice.
HostWindow::HostWindow(HostedPlugin& plugin, HostLights lights, const SimulatedHome* home, double scale)
    : m_plugin(plugin), m_lightsShown(lights), m_home(lights == HostLights::Simulated ? home : nullptr),
      m_painter(scale), m_title(plugin.GetProperty(GallerionProperty::kName))
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    ::RegisterClassW(&windowClass);

    const ZoRect rect = GetCenteredWindowRect(m_painter.Scale(HostPainter::kClientSize));
    // Messages sent while the window is being created find no user data yet, so WindowProc leaves
    // them to DefWindowProcW.
    m_window.Reset(::CreateWindowExW(0, kClassName, L"Gallerion stand-in host", kWindowStyle, rect.left, rect.top,
                                     rect.Width(), rect.Height(), nullptr, nullptr, windowClass.hInstance, nullptr));
    ::SetWindowLongPtrW(m_window.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    // LBS_NODATA makes the list box keep just a count, which ShowEntries sets. LBS_NOTIFY is
    // needed for the selection and double-click codes in OnCommand. LBS_NOINTEGRALHEIGHT keeps the
    // height as given: at scale 1 it is 424 - 84 = 340, which holds five entries of 68.
    m_list =
        CreateChild(L"LISTBOX", L"", WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                    m_painter.Scale(HostPainter::kListRect), kListId);
    ::SendMessageW(m_list, LB_SETITEMHEIGHT, 0, m_painter.Scale(HostPainter::kEntryHeight));
    m_button =
        CreateChild(L"BUTTON", kConfigureText, BS_OWNERDRAW, m_painter.Scale(HostPainter::kButtonRect), kConfigureId);
}

void HostWindow::Run(bool configure)
{
    ShowLights();
    ::SetTimer(m_window.Get(), kLightsTimer, kLightsIntervalMs, nullptr);
    ::ShowWindow(m_window.Get(), SW_SHOW);
    ::SetForegroundWindow(m_window.Get());
    ::UpdateWindow(m_window.Get());

    // The plug-in drops its list's connection when its dialog closes. So with the dialog the list waits for it, and
    // is made once, for the server chosen there, instead of asking the server for a list that is thrown away.
    if (configure)
        m_plugin.Configure();
    m_plugin.Show(m_painter.Scale(HostPainter::kListRect).Size());
    ShowEntries();
    ::SetFocus(m_list);

    MSG message;
    // GetMessageW answers 0 for WM_QUIT and -1 on an error, and both end the loop.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        // This gives a plain window the keyboard of a dialog: Tab moves the focus and Enter
        // becomes a command. A message handled here must not be dispatched a second time.
        if (::IsDialogMessageW(m_window.Get(), &message) != 0)
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::SetWindowLongPtrW(m_window.Get(), GWLP_USERDATA, 0);
}

LRESULT CALLBACK HostWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* const self = reinterpret_cast<HostWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

HWND HostWindow::CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, const ZoRect& rect, int id)
{
    return ::CreateWindowExW(0, className, text, style | WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect.left, rect.top,
                             rect.Width(), rect.Height(), m_window.Get(), reinterpret_cast<HMENU>(INT_PTR{id}), nullptr,
                             nullptr);
}

LRESULT HostWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(m_painter.PrepareBackground(reinterpret_cast<HDC>(wParam)));
    case WM_TIMER:
        ShowLights();
        return 0;
    // The window itself has no use for the keyboard, so the list takes the focus whenever the
    // window gets it.
    case WM_SETFOCUS:
        ::SetFocus(m_list);
        return 0;
    // Closing only ends the loop in Run. The window stays until m_window destroys it along with
    // this object.
    case WM_CLOSE:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_window.Get(), message, wParam, lParam);
    }
}

void HostWindow::OnCommand(int id, int code)
{
    // Enter arrives as IDOK, wherever the focus is.
    const bool onButton = id == IDOK && ::GetFocus() == m_button;
    // The button is tested first, because otherwise Enter on it would activate the selected entry.
    // Escape arrives as IDCANCEL, which no branch takes.
    if (onButton || (id == kConfigureId && code == BN_CLICKED))
        Configure();
    else if (id == IDOK || (id == kListId && code == LBN_DBLCLK))
        ActivateSelection();
    else if (id == kListId && code == LBN_SELCHANGE)
        m_plugin.Select(GetSelection());
}

// Draws the whole client area into an off-screen bitmap and copies it in one step, so that no
// half-drawn state shows. This is also why ShowLights can invalidate without erasing.
void HostWindow::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC screen = ::BeginPaint(m_window.Get(), &paint);
    {
        // The bitmap is declared first, so that it is deleted after the context that has it selected.
        const ZoSize size = m_painter.Scale(HostPainter::kClientSize);
        const ZoGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen, size.cx, size.cy));
        const ZoMemoryDC buffer(::CreateCompatibleDC(screen));
        ::SelectObject(buffer.Get(), bitmap.Get());

        m_painter.DrawFrame(buffer.Get(), m_title);
        if (m_home)
            m_painter.DrawHome(buffer.Get(), m_lights);
        else
            m_painter.DrawServerNotice(buffer.Get(), m_lightsShown);
        ::BitBlt(screen, 0, 0, size.cx, size.cy, buffer.Get(), 0, 0, SRCCOPY);
    }
    ::EndPaint(m_window.Get(), &paint);
}

void HostWindow::OnDrawItem(const DRAWITEMSTRUCT& item) const
{
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    if (item.CtlID == kConfigureId)
        m_painter.DrawButton(item.hDC, item.rcItem, kConfigureText, selected, (item.itemState & ODS_FOCUS) != 0);
    else if (item.itemID < m_entries.size())
        m_painter.DrawEntry(item.hDC, item.rcItem, m_entries[item.itemID], selected);
}

int HostWindow::GetSelection() const
{
    // Without a selection this is LB_ERR, that is -1, and the callers pass it on as it is.
    return static_cast<int>(::SendMessageW(m_list, LB_GETCURSEL, 0, 0));
}

void HostWindow::ActivateSelection()
{
    m_plugin.Activate(GetSelection());
    ShowEntries();
}

void HostWindow::Configure()
{
    m_plugin.Configure();
    ShowEntries();
    ::SetFocus(m_list);
}

// Sets the count only when it differs, since that resets the list's selection and scroll position;
// the first entry is then selected. With an equal count the selection stays and the rows are just
// redrawn. The background is erased only when the list shrinks: going from 5 entries to 3 leaves
// two rows that no entry paints over.
void HostWindow::ShowEntries()
{
    const std::size_t oldCount = std::exchange(m_entries, m_plugin.GetEntries()).size();
    if (m_entries.size() != oldCount)
    {
        ::SendMessageW(m_list, LB_SETCOUNT, m_entries.size(), 0);
        ::SendMessageW(m_list, LB_SETCURSEL, 0, 0);
    }
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the plug-in has to be told of the selection here.
    m_plugin.Select(GetSelection());
    ::InvalidateRect(m_list, nullptr, static_cast<WINBOOL>(m_entries.size() < oldCount));
}

void HostWindow::ShowLights()
{
    // The exchange returns the old lights by value, and the comparison reads m_lights after the
    // exchange, so old is compared with new. On the first call the old list is empty.
    if ((m_home != nullptr) && std::exchange(m_lights, m_home->GetLights()) != m_lights)
    {
        const ZoRect home = m_painter.Scale(HostPainter::kHomeRect);
        ::InvalidateRect(m_window.Get(), &home, FALSE);
    }
}
