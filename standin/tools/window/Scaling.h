/*
 * Scales design lengths by a single factor that can be changed at any time, while rectangles and
 * points pass through unchanged.
 */
#pragma once

#include "core/host/api/IZoScaling.h"

#include <atomic>
#include <cmath>

// The stand-in's logical units are native pixels, so only lengths designed for 96 DPI change with the factor.
class Scaling final : public IZoScaling
{
public:
    [[nodiscard]] int Scale(int length, ZoScaleMode mode) const override
    {
        // Halves round away from zero: at a factor of 1.5 a length of 5 gives 7.5 and so 8, and -5
        // gives -8. System metrics are returned as they came.
        return mode == ZoScaleMode::SystemMetric ? length : static_cast<int>(std::lround(length * m_factor));
    }

    [[nodiscard]] double GetScaleFactor() const override { return m_factor; }
    ZoRect* RectFromNative(ZoRect* result, const ZoRect& rect, ZoCoordinateSpace) const override
    {
        return ZoReturn(result, rect);
    }
    using IZoScaling::RectFromNative;
    ZoRect* RectToNative(ZoRect* result, const ZoRect& rect, ZoCoordinateSpace) const override
    {
        return ZoReturn(result, rect);
    }
    using IZoScaling::RectToNative;
    ZoPoint* PointFromNative(ZoPoint* result, const ZoPoint& point, ZoCoordinateSpace) const override
    {
        return ZoReturn(result, point);
    }
    using IZoScaling::PointFromNative;

    void SetScaleFactor(double factor) { m_factor = factor; }

private:
    // Atomic, so that one thread can set the factor while another is scaling.
    std::atomic<double> m_factor = 1.0;
};
