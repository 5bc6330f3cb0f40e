#include "ui/window/ZoPopupWnd.h"

#include "core/ZoApp.h"
#include "core/files/ZoDataFolder.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoMessagePump.h"
#include "core/host/api/IZoTools.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

namespace
{

// The window that the user is most likely working in.
ZoWndPtr FindWorkingWindow()
{
    const ZoWndPtr focus = ZoGetFocusWnd(ZoFocusDepth::NativeWindow);
    if (const ZoWndPtr topLevel = focus.IsAlive() ? focus->GetTopLevel() : nullptr)
        return topLevel;

    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    ::GetGUIThreadInfo(::GetCurrentThreadId(), &thread);
    if (const ZoWndPtr active(thread.hwndActive); active && active->IsOwnThread())
        return active;

    using namespace FindWindowFlags;
    return ZoWndPtr(ZoFindWindow(kOwnProcess | kOwnThread | kVisible));
}

// Deals with the next message, if one is waiting. A quit message stays for the outer loop and counts as none.
bool DispatchQueuedMessage(MSG& message)
{
    message = {};
    if (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE)
        return false;
    if (message.message == WM_QUIT)
    {
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    GetHostMessagePump().DispatchMessage(message);
    return true;
}

// Both loops return when the window is gone or the application quits.
void PumpThroughHost(const ZoWndPtr& window)
{
    MSG message{};
    while (window.IsAlive() && GetHostMessagePump().PumpMessage(message))
    {
    }
    if (message.message == WM_QUIT)
        ::PostQuitMessage(static_cast<int>(message.wParam));
}

void PumpDirectly(const ZoWndPtr& window)
{
    MSG message{};
    while (window.IsAlive() && message.message != WM_QUIT)
    {
        // Looking for a message delivers the sent ones, which may have ended the window.
        if (!DispatchQueuedMessage(message) && message.message != WM_QUIT && window.IsAlive())
            ::WaitMessage();
    }
}

void DrainMessageQueue()
{
    MSG message;
    while (DispatchQueuedMessage(message))
    {
    }
}

// The cursor for a part of the frame where the sizing mode allows less than the frame suggests.
UINT GetRestrictedCursor(ZoSizingMode mode, int hitTest)
{
    const bool widthOnly = mode == ZoSizingMode::WidthOnly;
    if (!widthOnly && mode != ZoSizingMode::HeightOnly)
        return ZoCursorId::kDefault;

    switch (hitTest)
    {
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        return widthOnly ? ZoCursorId::kSizeWestEast : ZoCursorId::kSizeNorthSouth;
    case HTTOP:
    case HTBOTTOM:
        return widthOnly ? ZoCursorId::kArrow : ZoCursorId::kDefault;
    case HTLEFT:
    case HTRIGHT:
        return widthOnly ? ZoCursorId::kDefault : ZoCursorId::kArrow;
    default:
        return ZoCursorId::kDefault;
    }
}

} // namespace

ZoPopupWnd::~ZoPopupWnd()
{
    // The window must go before its icon does, and after its owner can take the activation back.
    if (IsWindow() || m_disabledOwner)
        RestoreOwner();
    ZoControlsWnd::Destroy();
}

int ZoPopupWnd::DoModal(const ZoWndPtr& owner, const ZoSize& size)
{
    if (!IsWindow() && !Create(owner, size, Ownership::Owned, Placement::PlaceAndShow))
        return ZoPopupResult::kClosed;
    return RunModal();
}

int ZoPopupWnd::RunModal()
{
    if (!IsWindow())
        return ZoPopupResult::kClosed;

    const ZoWndPtr self(this);
    const bool wasInModalLoop = std::exchange(m_inModalLoop, true);
    m_result = ZoPopupResult::kClosed;
    if (const ZoWndPtr owner = GetParent(); owner && owner.GetHandle() != ::GetDesktopWindow() && owner->IsEnabled())
    {
        m_disabledOwner = owner;
        owner->Enable(false);
    }
    if (self.IsAlive())
        BringToForeground(/*force=*/false);

    if (g_pApp)
        PumpThroughHost(self);
    else
        PumpDirectly(self);

    // The application is quitting, or somebody destroyed the window without ending the popup.
    if (self)
        RestoreOwner();
    if (self.IsAlive())
        Destroy();

    DrainMessageQueue();
    if (!self)
        return ZoPopupResult::kClosed;
    m_inModalLoop = wasInModalLoop;
    return m_result;
}

bool ZoPopupWnd::Create(const ZoWndPtr& owner, const ZoSize& size, Ownership ownership, Placement placement)
{
    if (IsWindow())
        return false;

    m_creating = true;
    m_previousFocus = ZoGetFocusWnd(ZoFocusDepth::Innermost);
    const bool unowned = ownership == Ownership::Unowned;
    const ZoWndPtr parent = unowned ? nullptr : GetOwnerWindow(owner);
    const DWORD style = ChooseStyle(ownership);
    const DWORD exStyle = unowned && UsesToolWindowStyle() ? WS_EX_TOOLWINDOW : GetCreateExStyle();

    const ZoWndDeleteProbe probe(this);
    Create(exStyle, kPopupWindowClass, GetTitle().c_str(), style, ZoRect(size), parent);
    if (placement == Placement::PlaceAndShow && !probe.IsDeleted())
        InitPlacement(size);
    if (!probe.IsDeleted())
        m_creating = false;
    if (probe.IsGone())
        return false;

    GetLoadedZoTools()->AddPopupWindow(GetHandle());
    return true;
}

DWORD ZoPopupWnd::ChooseStyle(Ownership ownership)
{
    DWORD style = WS_CLIPCHILDREN | WS_CAPTION;
    if (GetSizingMode() == ZoSizingMode::Fixed)
        OnCreateFixedSize();
    else
        style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    if (HasSystemMenu())
        style |= WS_SYSMENU;
    return style | (ownership == Ownership::Unowned ? WS_MINIMIZEBOX : WS_POPUP);
}

ZoWndPtr ZoPopupWnd::GetOwnerWindow(const ZoWndPtr& given)
{
    ZoWndPtr owner = given ? given : FindWorkingWindow();
    if (owner && !owner->IsOwnThread())
        owner.Reset();
    while (owner && (owner->GetStyle() & WS_CHILD) != 0)
        owner = owner->GetParent();
    if (!owner)
        return ZoWndPtr(::GetDesktopWindow());

    // A menu is about to close, and would take the new popup with it.
    const ZoWndPtr popup = owner->GetLastActivePopup();
    return popup && !popup->IsKindOfInChain("ZoMenuWnd", /*includeParents=*/false) ? popup : owner;
}

void ZoPopupWnd::OnInitialize()
{
    ZoControlsWnd::OnInitialize();
    if (IsWindow() && GetLoadedZoTools()->GetProductInfo(/*create=*/false))
        LoadApplicationIcon();
    SetFont(GetHostFontFactory().GetDefaultFont(), ZoRedraw::Skip);
    ApplyFrameStyle();
    SetIdealSize(CalcIdealSize({}, Margins::With, ContentSize::Scaled));
}

void ZoPopupWnd::LoadApplicationIcon()
{
    constexpr int kBigIconSize = 32;
    const ZoString path = m_bigIcon ? ZoString() : FindArtFile(L"Application.ico", ArtFileKind::Art);
    if (!path.IsEmpty())
    {
        m_bigIcon.Reset(static_cast<HICON>(
            ::LoadImageW(nullptr, path.c_str(), IMAGE_ICON, kBigIconSize, kBigIconSize, LR_LOADFROMFILE)));
    }

    if (m_bigIcon)
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_bigIcon.Get()));
    SendMessage(WM_SETICON, ICON_SMALL, 0);
}

void ZoPopupWnd::ApplyFrameStyle()
{
    if (!IsTopLevel() || GetSizingMode() == ZoSizingMode::NoFrame)
        ModifyStyle(WS_BORDER | WS_THICKFRAME, 0);
    else if (GetSizingMode() == ZoSizingMode::Fixed)
        ModifyStyle(WS_THICKFRAME, WS_BORDER);
}

void ZoPopupWnd::EndPopup(int result)
{
    m_result = result;

    // The owner is enabled first, or the system would activate some other application's window.
    const ZoWndDeleteProbe probe(this);
    RestoreOwner();
    if (probe.IsGone())
        return;
    SavePlacement();
    Destroy();
}

void ZoPopupWnd::RestoreOwner()
{
    const ZoWndPtr owner = std::exchange(m_disabledOwner, nullptr);
    const ZoWndPtr focus = std::exchange(m_previousFocus, nullptr);
    if (owner)
        owner->Enable(true);
    if (focus.IsAlive())
        focus->SetFocus();
}

void ZoPopupWnd::OnClose()
{
    EndPopup(m_inModalLoop ? ZoPopupResult::kClosed : m_result);
}

LRESULT ZoPopupWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ZO_ENDPOPUP)
        return ZoControlsWnd::OnMessage(message, wParam, lParam);

    EndPopup(static_cast<int>(wParam));
    return 1;
}

bool ZoPopupWnd::PreTranslateMessage(MSG* message)
{
    return ZoGuardBoundary(L"ZoPopupWnd::PreTranslateMessage", false, [&]() -> bool {
        if (!message || message->message != WM_KEYDOWN || !HandlesDialogKeys(message) || !ShouldActOnKey(*message))
            return false;

        if (message->wParam == VK_RETURN)
            OnOK();
        else
            OnCancel();
        return true;
    });
}

bool ZoPopupWnd::ShouldActOnKey(const MSG& message) const
{
    const auto key = static_cast<UINT>(message.wParam);
    if ((key != VK_RETURN && key != VK_ESCAPE) || !IsEnabled() || ::FindWindowW(kMenuWindowClass, nullptr))
        return false;

    const ZoWndPtr focus = ZoGetFocusWnd(ZoFocusDepth::Innermost);
    if (focus.IsAlive() && focus->WantsKey(key))
        return false;
    return key == VK_ESCAPE || (::SendMessageW(message.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_WANTMESSAGE) == 0;
}

void ZoPopupWnd::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case POPUP_TIMER_ACTIVATE:
        KillTimer(id);
        // A popup that has opened a modal one by now must leave the keyboard to that.
        if (IsEnabled())
            BringToForeground(/*force=*/false);
        break;
    case POPUP_TIMER_MAXIMIZE:
        KillTimer(id);
        SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        break;
    default:
        ZoControlsWnd::OnTimer(id);
    }
}

bool ZoPopupWnd::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    DrawBackground(buffer, GetClientRect());
    DrawControls(buffer, update, cursor);
    return true;
}

void ZoPopupWnd::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The system asks while the window is being made too, when its size is not yet the one to keep.
    if (!m_positioning && !m_creating)
    {
        const ZoSize size = GetWindowRect().Size();
        if (GetSizingMode() == ZoSizingMode::WidthOnly)
            info->ptMinTrackSize.y = info->ptMaxTrackSize.y = size.cy;
        else if (GetSizingMode() == ZoSizingMode::HeightOnly)
            info->ptMinTrackSize.x = info->ptMaxTrackSize.x = size.cx;
    }
    Default();
}

bool ZoPopupWnd::SetWindowPosNative(const ZoWndPtr& insertAfter, const ZoRect& rect, UINT flags)
{
    const ZoWndDeleteProbe probe(this);
    const bool wasPositioning = std::exchange(m_positioning, true);
    const bool moved = ZoControlsWnd::SetWindowPosNative(insertAfter, rect, flags);
    if (!probe.IsDeleted())
        m_positioning = wasPositioning;
    return moved;
}

bool ZoPopupWnd::OnSetCursor(const ZoWndPtr& window, int hitTest, int mouseMessage)
{
    const UINT cursorId = GetRestrictedCursor(GetSizingMode(), hitTest);
    if (cursorId == ZoCursorId::kDefault)
        return ZoControlsWnd::OnSetCursor(window, hitTest, mouseMessage);

    SetSystemCursor(cursorId);
    return true;
}
