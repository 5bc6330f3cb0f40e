// A popup's placement: its default rectangle, the one saved in the settings, and keeping it on a monitor.

#include "ui/window/ZoPopupWnd.h"

#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/api/IZoScaling.h"
#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoPlacement.h"
#include "ui/window/ZoSavedPlacement.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <cstdio>
#include <utility>

namespace
{

// Pixels at 96 DPI.
constexpr ZoSize kFallbackSize{320, 180};
constexpr int kSmallestUsableSide = 16;

constexpr UINT kActivateDelayMs = 20;
constexpr UINT kMaximizeDelayMs = 10;

bool IsLost(const ZoRect& rect)
{
    const int smallestSide = ZoScale(kSmallestUsableSide);
    return rect.Width() < smallestSide || rect.Height() < smallestSide ||
           !ZoIsCenterOnMonitor(rect, ZoMonitor().GetMonitorRects());
}

} // namespace

ZoString ZoPopupWnd::GetPlacementSection() const
{
    return kHostPropertiesKey;
}

ZoSize ZoPopupWnd::InitPlacement(ZoSize size)
{
    if (size == ZoSize())
        size = GetIdealSize();
    if (size.IsEmpty())
        size = {ZoScale(kFallbackSize.cx), ZoScale(kFallbackSize.cy)};

    // The popup's own flags are tidied also when only its window went.
    const ZoWndDeleteProbe probe(this);
    if (IsWindow())
        static_cast<void>(Place(size));
    if (!probe.IsDeleted())
        EnforceSize(size);
    if (!probe.IsDeleted())
        m_creating = false;
    if (!probe.IsGone())
        ShowPlaced();
    return size;
}

ZoFate ZoPopupWnd::Place(ZoSize& size)
{
    if (!GetPlacementKey().IsEmpty())
    {
        if (const std::optional<WINDOWPLACEMENT> placement = LoadPlacement())
            return RestorePlacement(*placement, size);
        if (EnsureOnScreen(size, GetWindowRect()) == ZoFate::Gone)
            return ZoFate::Gone;
    }
    return MoveToDefaultRect(size, 0);
}

std::optional<WINDOWPLACEMENT> ZoPopupWnd::LoadPlacement() const
{
    const HostSettingsKey settings = OpenHostSettings(GetPlacementSection().c_str());
    ZoSavedPlacement record;
    int size = sizeof(record);
    if (!settings || !settings->ReadBinary(GetPlacementKey().c_str(), &record, size) ||
        std::cmp_greater(size, sizeof(record)))
        return std::nullopt;
    return record.ToWindowPlacement(GetHostScaling().GetScaleFactor());
}

void ZoPopupWnd::SavePlacement() const
{
    const ZoString name = GetPlacementKey();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (name.IsEmpty() || IsIconic() || ::GetWindowPlacement(GetHandle(), &placement) == FALSE)
        return;

    const auto record = ZoSavedPlacement::FromWindowPlacement(placement, GetHostScaling().GetScaleFactor());
    if (const HostSettingsKey settings = OpenHostSettings(GetPlacementSection().c_str()))
        settings->WriteBinary(name.c_str(), &record, sizeof(record));
}

ZoFate ZoPopupWnd::RestorePlacement(WINDOWPLACEMENT placement, ZoSize& size)
{
    const ZoRect saved = placement.rcNormalPosition;
    if (GetSizingMode() != ZoSizingMode::Fixed && RestoresSavedSize())
        size = saved.Size();
    const ZoRect normal(saved.TopLeft(), size);
    placement.rcNormalPosition = normal;
    placement.showCmd = SW_HIDE;

    const ZoWndDeleteProbe probe(this);
    if (::SetWindowPlacement(GetHandle(), &placement) != FALSE && !probe.IsGone())
        SetVisibleFlag(false);
    if (probe.IsGone())
        return ZoFate::Gone;
    return EnsureOnScreen(size, normal);
}

ZoFate ZoPopupWnd::EnsureOnScreen(const ZoSize& size, const ZoRect& rect)
{
    if (!IsIconic() && IsLost(rect))
    {
        const ZoWndDeleteProbe probe(this);
        SetWindowPos(ZoRect(size), 0);
        if (probe.IsGone() || MoveToDefaultRect(GetWindowRect().Size(), SWP_SHOWWINDOW) == ZoFate::Gone)
            return ZoFate::Gone;
    }
    if (ShouldMaximize())
        SetTimer(POPUP_TIMER_MAXIMIZE, kMaximizeDelayMs);
    return ZoFate::Alive;
}

bool ZoPopupWnd::ShouldMaximize() const
{
    if (GetSizingMode() != ZoSizingMode::Resizable ||
        GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"Maximize Offscreen Windows", 1) == 0)
        return false;

    const ZoRect window = GetWindowRect();
    return window.Intersection(ZoMonitor().GetNearest(window).work) != window;
}

ZoFate ZoPopupWnd::MoveToDefaultRect(const ZoSize& size, UINT flags)
{
    const ZoWndDeleteProbe probe(this);
    const ZoRect rect = CalcDefaultRect(size, GetThreadId(), GetParent());
    if (probe.IsGone())
        return ZoFate::Gone;
    SetWindowPos(rect, flags);
    return probe.Fate();
}

void ZoPopupWnd::EnforceSize(const ZoSize& size)
{
    const ZoRect window = GetWindowRect();
    if (window.Size() == size)
        return;

    std::fprintf(stderr, "Popup rect created (window rect was bad): coords x,y,x1,y1 %d,%d,%d,%d\n", window.Left(),
                 window.Top(), window.Right(), window.Bottom());
    SetWindowPos(ZoRect(size), SWP_NOMOVE | SWP_NOACTIVATE);
}

void ZoPopupWnd::ShowPlaced()
{
    const int showCommand = GetShowCommand();
    const ZoWndDeleteProbe probe(this);
    RecalcLayout();
    if (!probe.IsGone())
        Show(showCommand);

    // Whatever opened the popup may still take the activation back, so it is claimed again a moment later.
    if (!probe.IsGone() && showCommand != SW_SHOWNOACTIVATE)
        SetTimer(POPUP_TIMER_ACTIVATE, kActivateDelayMs);
}

ZoRect ZoPopupWnd::CalcDefaultRect(const ZoSize& size, DWORD threadId, const ZoWndPtr& owner, const ZoWndPtr& reference)
{
    ZoWndPtr target = reference ? reference : owner;
    if (target && target->GetThreadId() == threadId)
    {
        const auto substitute = reinterpret_cast<HWND>(target->SendMessage(WM_ZO_GETPLACEMENTWND));
        if (::IsWindow(substitute) != FALSE)
            target.SetHandle(substitute);
    }

    const ZoRect targetRect = ZoGetWindowRect(target);
    return FitToMonitor(ZoCenterOn(size, targetRect.IsEmpty() ? ZoMonitor().GetPrimary().work : targetRect));
}

ZoRect ZoPopupWnd::FitToMonitor(const ZoRect& rect)
{
    return ZoFitToMonitors(rect, ZoMonitor().GetMonitorRects());
}
