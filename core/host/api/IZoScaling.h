#pragma once

#include "core/ZoBoundary.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"

// What a length given to IZoScaling::Scale is.
enum class ZoScaleMode : int
{
    // Pixels at 96 DPI.
    Design = 0,
    // The size of a window's content, in pixels at 96 DPI.
    Content = 1,
    // A system metric, which already follows the DPI.
    SystemMetric = 2,
};

// What a converted rectangle or point is relative to.
enum class ZoCoordinateSpace : int
{
    Client = 0,
    Screen = 1,
    Monitor = 2,
};

// Scales lengths to the current DPI, and converts between native pixels and the logical units of the window
// framework. Owned by the host.
class IZoScaling
{
public:
    [[nodiscard]] virtual int Scale(int length, ZoScaleMode mode = ZoScaleMode::Design) const = 0;
    // 1.0 at 96 DPI.
    [[nodiscard]] virtual double GetScaleFactor() const = 0;
    virtual ZoRect* RectFromNative(ZoRect* result, const ZoRect& rect, ZoCoordinateSpace space) const = 0;
    [[nodiscard]] ZoRect RectFromNative(const ZoRect& rect, ZoCoordinateSpace space) const
    {
        return ZoCallReturning<ZoRect>([&](ZoRect* result) { return RectFromNative(result, rect, space); });
    }
    virtual ZoRect* RectToNative(ZoRect* result, const ZoRect& rect, ZoCoordinateSpace space) const = 0;
    [[nodiscard]] ZoRect RectToNative(const ZoRect& rect, ZoCoordinateSpace space) const
    {
        return ZoCallReturning<ZoRect>([&](ZoRect* result) { return RectToNative(result, rect, space); });
    }
    virtual ZoPoint* PointFromNative(ZoPoint* result, const ZoPoint& point, ZoCoordinateSpace space) const = 0;
    [[nodiscard]] ZoPoint PointFromNative(const ZoPoint& point, ZoCoordinateSpace space) const
    {
        return ZoCallReturning<ZoPoint>([&](ZoPoint* result) { return PointFromNative(result, point, space); });
    }

protected:
    ~IZoScaling() = default;
};
