#pragma once

#include "core/Win32.h"
#include "core/ZoRect.h"
#include "core/containers/ZoArray.h"

#include <optional>
#include <vector>

// The rectangles of one monitor, in logical screen units.
struct ZoMonitorArea
{
    ZoRect full;
    ZoRect work; // without the task bar and other docked bars
};

// A snapshot of the display monitors, the primary one first. Make one on the stack whenever a window is placed.
// Where the system gives no information about a monitor, the primary screen stands in for it.
class ZoMonitor
{
public:
    ZoMonitor();

    // Logs a failure.
    [[nodiscard]] static std::optional<MONITORINFOEXW> GetMonitorInfo(HMONITOR monitor);

    [[nodiscard]] ZoMonitorArea GetPrimary() const;

    // The monitor that holds most of the rectangle, or lies closest to it.
    [[nodiscard]] ZoMonitorArea GetNearest(const ZoRect& rect) const;

    // The full rectangles of all monitors; never empty.
    [[nodiscard]] std::vector<ZoRect> GetMonitorRects() const;

    // Places a popup below the anchor, or above it when there is more room there, inside the work area of the
    // anchor's monitor. A positive maxHeightPercent limits it to that share of the work area's height.
    [[nodiscard]] ZoRect FitPopupRect(const ZoRect& anchor, int width, int height, int maxHeightPercent);

private:
    static BOOL CALLBACK EnumMonitorProc(HMONITOR monitor, HDC dc, RECT* rect, LPARAM data);

    [[nodiscard]] std::optional<int> FindNearest(const ZoRect& rect) const;
    [[nodiscard]] ZoMonitorArea GetArea(int index) const;

    int m_current = 0; // the monitor that the last FitPopupRect used
    ZoArray<HMONITOR> m_monitors;
};
