#pragma once

#include "core/Win32.h"

#include <cstdint>

// The numbers of a scroll bar, as Windows counts them: `maximum` is the last unit of the content, not the one past it.
// A plain value; all zero means that there is nothing to scroll.
struct ScrollRange
{
    // Takes the owner's numbers. A range that its page covers whole comes out all zero.
    static ScrollRange FromScrollInfo(const SCROLLINFO& info);

    [[nodiscard]] bool CanScroll() const { return page >= 1 && page <= Span(); }
    [[nodiscard]] std::int64_t Span() const { return std::int64_t{maximum} - minimum; }

    // How far the position can move away from the minimum.
    [[nodiscard]] std::int64_t Travel() const { return Span() - page + 1; }

    // The nearest position that the range allows.
    [[nodiscard]] int Clamp(std::int64_t wanted) const;

    // The position that lies `fraction` of the travel from the minimum.
    [[nodiscard]] int PositionAt(double fraction) const;

    // The position that is reached on the way to `target` within one page.
    [[nodiscard]] int PageToward(int target) const;

    bool operator==(const ScrollRange&) const = default;

    int minimum = 0;
    int maximum = 0;
    int page = 0;
    int position = 0;
};
