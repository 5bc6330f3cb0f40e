#include "ui/window/ZoMonitor.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoScaling.h"
#include "ui/window/ZoPlacement.h"

#include <algorithm>
#include <cstdint>

namespace
{

constexpr int kPrimaryIndex = 0;

ZoMonitorArea ToLogical(const ZoRect& full, const ZoRect& work)
{
    const IZoScaling& scaling = GetHostScaling();
    return {.full = scaling.RectFromNative(full, ZoCoordinateSpace::Monitor),
            .work = scaling.RectFromNative(work, ZoCoordinateSpace::Monitor)};
}

ZoMonitorArea GetPrimaryScreen()
{
    const ZoRect full(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    ZoRect work = full;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return ToLogical(full, work);
}

} // namespace

ZoMonitor::ZoMonitor()
{
    ::EnumDisplayMonitors(nullptr, nullptr, EnumMonitorProc, reinterpret_cast<LPARAM>(this));
}

std::optional<MONITORINFOEXW> ZoMonitor::GetMonitorInfo(HMONITOR monitor)
{
    MONITORINFOEXW info{};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfoW(monitor, &info) != FALSE)
        return info;

    const auto error = static_cast<int>(::GetLastError());
    ZoLog(L"ZoMonitor::GetMonitorInfo", L"Failed to get monitor info for monitor %d (GetLastError() is %d)",
          reinterpret_cast<std::int64_t>(monitor), error);
    return std::nullopt;
}

ZoMonitorArea ZoMonitor::GetPrimary() const
{
    return GetArea(kPrimaryIndex);
}

ZoMonitorArea ZoMonitor::GetNearest(const ZoRect& rect) const
{
    return GetArea(FindNearest(rect).value_or(kPrimaryIndex));
}

std::vector<ZoRect> ZoMonitor::GetMonitorRects() const
{
    std::vector<ZoRect> rects{GetPrimary().full};
    for (int index = kPrimaryIndex + 1; index < m_monitors.GetCount(); ++index)
        rects.push_back(GetArea(index).full);
    return rects;
}

ZoRect ZoMonitor::FitPopupRect(const ZoRect& anchor, int width, int height, int maxHeightPercent)
{
    m_current = FindNearest(ZoRect(anchor.TopLeft(), ZoSize(1, 1))).value_or(m_current);
    return ZoPlaceAtAnchor(anchor, {width, height}, maxHeightPercent, GetArea(m_current).work);
}

BOOL CALLBACK ZoMonitor::EnumMonitorProc(HMONITOR monitor, HDC, RECT*, LPARAM data)
{
    if (const auto info = GetMonitorInfo(monitor))
    {
        auto& monitors = reinterpret_cast<ZoMonitor*>(data)->m_monitors;
        monitors.InsertAt((info->dwFlags & MONITORINFOF_PRIMARY) != 0 ? kPrimaryIndex : monitors.GetCount(), monitor);
    }
    return TRUE;
}

std::optional<int> ZoMonitor::FindNearest(const ZoRect& rect) const
{
    const ZoRect native = GetHostScaling().RectToNative(rect, ZoCoordinateSpace::Monitor);
    const auto found = std::ranges::find(m_monitors, ::MonitorFromRect(&native, MONITOR_DEFAULTTONEAREST));
    if (found == m_monitors.end())
        return std::nullopt;
    return static_cast<int>(found - m_monitors.begin());
}

ZoMonitorArea ZoMonitor::GetArea(int index) const
{
    const auto info = index < m_monitors.GetCount() ? GetMonitorInfo(m_monitors[index]) : std::nullopt;
    return info ? ToLogical(info->rcMonitor, info->rcWork) : GetPrimaryScreen();
}
