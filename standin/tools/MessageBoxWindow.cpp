#include "standin/tools/MessageBoxWindow.h"

#include "core/ZoRect.h"
#include "core/system/ZoScopeExit.h"
#include "standin/tools/MessageBoxGeometry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace
{
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr int kCheckId = 100;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX;

constexpr ZoSize kSmallestButton(75, 23);
constexpr int kButtonPadding = 10;
// Between the check box's square and its label.
constexpr int kCheckSpacing = 6;

// The system's dialog font, at the size that dialogs use.
constexpr wchar_t kFontFace[] = L"MS Shell Dlg";
constexpr WORD kFontPoints = 8;

// A dialog with no controls, which the box adds when it knows their sizes, in the system's dialog font. Templates start
// on a DWORD boundary.
struct alignas(DWORD) BoxTemplate
{
    DLGTEMPLATE dialog{.style = kBoxStyle, .dwExtendedStyle = 0, .cdit = 0, .x = 0, .y = 0, .cx = 0, .cy = 0};
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
    WORD pointSize = kFontPoints;
    std::array<wchar_t, std::size(kFontFace)> font = std::to_array(kFontFace);
};
static_assert(offsetof(BoxTemplate, menu) == sizeof(DLGTEMPLATE), "the template's parts follow each other unpadded");

ZoSize MeasureText(HDC dc, std::wstring_view text, int widthLimit, UINT format)
{
    ZoRect rect(0, 0, widthLimit, 0);
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, DT_CALCRECT | format);
    return rect.Size();
}

// Where a box goes: the work area of a shown owner's monitor, with the owner's rectangle to centre on; otherwise the
// work area of the monitor under the cursor.
struct Surroundings
{
    ZoRect workArea;
    std::optional<ZoRect> owner;
};

Surroundings GetSurroundings(HWND owner)
{
    Surroundings surroundings;
    HMONITOR monitor = nullptr;
    if (owner && ::IsWindowVisible(owner) != FALSE && ::IsIconic(owner) == FALSE)
    {
        ZoRect rect;
        ::GetWindowRect(owner, &rect);
        surroundings.owner = rect;
        monitor = ::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST);
    }
    else
    {
        POINT cursor{};
        ::GetCursorPos(&cursor);
        monitor = ::MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
    }

    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(monitor, &info) == FALSE)
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    surroundings.workArea = info.rcWork;
    return surroundings;
}
} // namespace

MessageBoxWindow::Answer MessageBoxWindow::Ask(const Request& request, HWND owner)
{
    static const BoxTemplate kTemplate;
    MessageBoxWindow box(request, owner);
    const INT_PTR result = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), &kTemplate.dialog, owner,
                                                     &MessageBoxWindow::DialogProc, reinterpret_cast<LPARAM>(&box));
    if (result <= 0)
        return {};
    return box.m_answer;
}

INT_PTR CALLBACK MessageBoxWindow::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        reinterpret_cast<MessageBoxWindow*>(lParam)->OnInitDialog(dialog);
        // The default button has the focus already.
        return FALSE;
    }

    auto* box = reinterpret_cast<MessageBoxWindow*>(::GetWindowLongPtrW(dialog, DWLP_USER));
    if (box && message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
    {
        box->OnCommand(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void MessageBoxWindow::OnInitDialog(HWND dialog)
{
    ::SetWindowTextW(dialog, std::wstring(m_request.caption).c_str());
    m_font = reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0));

    // The frame that the box's style puts around its client area.
    ZoRect frame;
    ::AdjustWindowRectEx(&frame, kBoxStyle, FALSE, 0);

    const Surroundings surroundings = GetSurroundings(m_owner);
    const HICON icon = ::LoadIconW(nullptr, m_request.isQuestion ? IDI_QUESTION : IDI_INFORMATION);
    const ZoSize iconSize = icon ? ZoSize(::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)) : ZoSize();
    const int widthLimit = MessageBoxGeometry::GetTextWidthLimit(surroundings.workArea, iconSize.cx, frame.Width());
    const MessageBoxGeometry::Parts parts = MeasureParts(dialog, iconSize, widthLimit);

    const MessageBoxGeometry::Layout layout =
        MessageBoxGeometry::LayOut(parts, surroundings.workArea.Height() - frame.Height());
    const ZoSize size(layout.client.cx + frame.Width(), layout.client.cy + frame.Height());
    const ZoRect box = MessageBoxGeometry::Place(size, surroundings.owner, surroundings.workArea);
    ::SetWindowPos(dialog, nullptr, box.left, box.top, box.Width(), box.Height(), SWP_NOZORDER | SWP_NOACTIVATE);

    AddControls(dialog, icon, layout);
}

MessageBoxGeometry::Parts MessageBoxWindow::MeasureParts(HWND dialog, const ZoSize& icon, int textWidthLimit) const
{
    const HDC dc = ::GetDC(dialog);
    const HGDIOBJ previousFont = ::SelectObject(dc, m_font);
    const ZoScopeExit release([&] {
        ::SelectObject(dc, previousFont);
        ::ReleaseDC(dialog, dc);
    });

    MessageBoxGeometry::Parts parts;
    parts.icon = icon;
    parts.text = MeasureText(dc, m_request.text, textWidthLimit, kTextFormat);
    if (!m_request.dontShowText.empty())
    {
        const ZoSize label = MeasureText(dc, m_request.dontShowText, textWidthLimit, kTextFormat);
        const int square = ::GetSystemMetrics(SM_CXMENUCHECK);
        parts.check = {square + kCheckSpacing + label.cx, std::max<int>(label.cy, square)};
    }
    parts.button = kSmallestButton;
    for (const Button& button : m_request.buttons)
    {
        const int width = MeasureText(dc, button.text, 0, DT_SINGLELINE | DT_NOPREFIX).cx + 2 * kButtonPadding;
        parts.button.cx = std::max<int>(parts.button.cx, width);
    }
    parts.buttonCount = static_cast<int>(m_request.buttons.size());
    return parts;
}

void MessageBoxWindow::AddControls(HWND dialog, HICON icon, const MessageBoxGeometry::Layout& layout) const
{
    if (icon)
    {
        const HWND iconControl = AddControl(dialog, L"STATIC", L"", SS_ICON, -1, layout.icon);
        ::SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    }
    AddControl(dialog, L"STATIC", m_request.text, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, -1, layout.text);
    if (!m_request.dontShowText.empty())
        AddControl(dialog, L"BUTTON", m_request.dontShowText, BS_AUTOCHECKBOX | WS_TABSTOP, kCheckId, layout.check);

    HWND focus = nullptr;
    for (std::size_t index = 0; index < m_request.buttons.size(); ++index)
    {
        const Button& button = m_request.buttons[index];
        const bool isDefault = button.id == m_request.defaultId;
        const HWND control =
            AddControl(dialog, L"BUTTON", button.text, (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                       button.id, layout.buttons[index]);
        if (isDefault || !focus)
            focus = control;
    }
    if (m_request.defaultId != 0)
        ::SendMessageW(dialog, DM_SETDEFID, m_request.defaultId, 0);
    ::SetFocus(focus);
}

void MessageBoxWindow::OnCommand(HWND dialog, int id)
{
    const bool isButton =
        id == IDCANCEL || std::ranges::any_of(m_request.buttons, [&](const Button& button) { return button.id == id; });
    if (!isButton)
        return;

    m_answer = {.id = id, .dontShowAgain = ::IsDlgButtonChecked(dialog, kCheckId) == BST_CHECKED};
    ::EndDialog(dialog, id);
}

HWND MessageBoxWindow::AddControl(HWND dialog, const wchar_t* windowClass, std::wstring_view text, DWORD style, int id,
                                  const RECT& rect) const
{
    const HWND control = ::CreateWindowExW(0, windowClass, std::wstring(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                                           rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    return control;
}
