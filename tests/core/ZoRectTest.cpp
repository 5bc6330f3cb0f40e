/*
 * Compares intersection, union and point containment with the Win32 functions for every ordered
 * pair of sample rectangles, each with itself included.
 */
#include "core/ZoRect.h"

#include <gtest/gtest.h>

TEST(ZoRect, AgreesWithTheSystemsArithmetic)
{
    // Among them are an empty, a zero-width and an inverted rectangle, and two that only touch, at
    // x = 10.
    const ZoRect rects[] = {{},           {0, 0, 10, 10}, {5, 5, 20, 8}, {10, 0, 20, 10}, {7, 7, 7, 30},
                            {9, 9, 2, 2}, {-5, -5, 1, 1}};
    for (const ZoRect& a : rects)
    {
        for (const ZoRect& b : rects)
        {
            ZoRect expected;
            EXPECT_EQ(a.Intersects(b), ::IntersectRect(&expected, &a, &b) != FALSE);
            EXPECT_EQ(a.Intersection(b), expected);
            ::UnionRect(&expected, &a, &b);
            EXPECT_EQ(a.Union(b), expected);
            EXPECT_EQ(a.Contains(b.TopLeft()), ::PtInRect(&a, b.TopLeft()) != FALSE);
        }
    }
}
