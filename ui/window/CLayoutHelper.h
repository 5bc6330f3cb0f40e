#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"

// The area of one layout pass. The placement operations of ZoLayoutWnd take their room from `remaining`,
// so each control goes next to the one before it.
struct CLayoutHelper
{
    // What CenterRect does with a box that is larger than the remaining rectangle.
    enum class Fit
    {
        Clamp,       // cuts each side on its own
        KeepAspect,  // scales both sides alike
        AllowLarger, // lets it stick out
    };

    CLayoutHelper() = default;
    explicit CLayoutHelper(const ZoRect& area, int defaultGap = 0) : full(area), remaining(area), margin(defaultGap) {}
    CLayoutHelper(const CLayoutHelper&) = default;
    CLayoutHelper& operator=(const CLayoutHelper&) = default;
    virtual ~CLayoutHelper() = default;

    // A box of that size in the middle of the remaining rectangle, which is not consumed. A negative side stands for
    // the remaining rectangle's.
    [[nodiscard]] ZoRect CenterRect(ZoSize size, Fit fit) const;

    ZoRect full;
    ZoRect remaining;
    int margin = 0;
};
