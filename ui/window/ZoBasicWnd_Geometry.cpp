// A window's geometry: its rectangles, position and clip region.

#include "ui/window/ZoBasicWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoScaling.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <utility>

namespace
{

// Callers may set this bit for their own purposes; Win32 must not see it.
constexpr UINT kPrivatePosFlag = 0x40000000;

} // namespace

void ZoBasicWnd::GetWindowRect(RECT& rect) const
{
    ZoRect native;
    ::GetWindowRect(m_handle, &native);
    rect = GetHostScaling().RectFromNative(native, ZoCoordinateSpace::Screen);
}

void ZoBasicWnd::GetClientRect(RECT& rect) const
{
    ZoRect native;
    ::GetClientRect(m_handle, &native);
    rect = GetHostScaling().RectFromNative(native, ZoCoordinateSpace::Client);
}

void ZoBasicWnd::GetRectInParent(RECT& rect) const
{
    const ZoWndPtr parent = GetParent();
    rect = parent ? parent->ScreenToClient(GetWindowRect()) : GetWindowRect();
}

void ZoBasicWnd::GetClientOrigin(POINT& point) const
{
    ZoPoint native;
    ::ClientToScreen(m_handle, &native);
    point = GetHostScaling().RectFromNative(ZoRect(native, ZoSize()), ZoCoordinateSpace::Screen).TopLeft();
}

void ZoBasicWnd::GetNonClientInsets(RECT& insets) const
{
    // Any rectangle will do that is larger than the frame.
    constexpr ZoRect kWindow{0, 0, 640, 480};
    ZoRect client = kWindow;
    ::SendMessageW(m_handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    insets = ZoRect{client.left, client.top, kWindow.right - client.right, kWindow.bottom - client.bottom};
}

ZoRect ZoBasicWnd::GetVisibleRect() const
{
    if (!IsWindow())
        return {};

    ZoRect visible = GetWindowRect();
    for (ZoWndPtr parent = GetParent(); parent.IsAlive() && !parent->IsNative(); parent = parent->GetParent())
        visible = visible.Intersection(parent->GetWindowRect());
    return visible;
}

void ZoBasicWnd::SetWindowPos(const ZoRect& rect, UINT flags, ZoByValue<ZoWndPtr> insertAfterCopy)
{
    const ZoReceivedCopy insertAfterReceived(insertAfterCopy);
    const ZoWndPtr& insertAfter = insertAfterReceived.Value();
    const std::pair<UINT, HWND> places[] = {{ZoWndPos::kTop, HWND_TOP},
                                            {ZoWndPos::kTopMost, HWND_TOPMOST},
                                            {ZoWndPos::kNotTopMost, HWND_NOTOPMOST},
                                            {ZoWndPos::kBottom, HWND_BOTTOM}};
    ZoWndPtr after = insertAfter;
    if (!after)
        flags |= SWP_NOZORDER;
    for (const auto& [flag, place] : places)
    {
        if ((flags & flag) != 0)
        {
            after.SetHandle(place);
            flags &= ~(flag | SWP_NOZORDER);
        }
    }
    SetWindowPosNative(after, rect, flags);
}

bool ZoBasicWnd::SetWindowPosNative(const ZoWndPtr& insertAfter, const ZoRect& rect, UINT flags)
{
    const ZoRect native = GetHostScaling().RectToNative(rect.Shifted(GetOffsetInHost()), ZoCoordinateSpace::Screen);

    // Showing and hiding go through Show, which keeps the visible flag and minds windowless parents.
    const ZoWndDeleteProbe probe(this);
    if ((flags & SWP_HIDEWINDOW) != 0)
        Hide();
    if (probe.IsGone())
        return false;

    const bool moved =
        ::SetWindowPos(m_handle, insertAfter.GetHandle(), native.left, native.top, native.Width(), native.Height(),
                       flags & ~(SWP_SHOWWINDOW | SWP_HIDEWINDOW | kPrivatePosFlag)) != FALSE;
    if (!probe.IsGone() && GetNativeHost(ZoNativeHostSearch::FromParent).IsAlive())
        UpdateClipRegion();
    if (!probe.IsGone() && (flags & SWP_SHOWWINDOW) != 0)
        Show((flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNOACTIVATE : SW_SHOW);
    if (!probe.IsGone())
        CountMove();
    return moved;
}

// The system clips a child to its native parent only; a window region does the same for the windowless ones between.
void ZoBasicWnd::UpdateClipRegion()
{
    const ZoRect window = GetWindowRect();
    const ZoRect visible = GetVisibleRect();
    std::optional<ZoRect> clip;
    if (!window.IsEmpty() && visible != window)
        clip = visible.IsEmpty() ? ZoRect() : visible.Shifted(-window.TopLeft());
    if (clip == std::exchange(m_clipRegion, clip))
        return;

    // The system takes the region over.
    HRGN region = nullptr;
    if (clip)
    {
        const ZoRect native = GetHostScaling().RectToNative(*clip, ZoCoordinateSpace::Client);
        region = ::CreateRectRgnIndirect(&native);
    }
    if (::SetWindowRgn(m_handle, region, TRUE) == 0 && region)
        ::DeleteObject(region);
}
