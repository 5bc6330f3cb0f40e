#include "tests/support/Printers.h"

#include "core/ZoRect.h"
#include "core/text/ZoString.h"

#include <gtest/gtest.h>

void PrintTo(const ZoString& text, std::ostream* out)
{
    *out << testing::PrintToString(std::wstring(text.View()));
}

void PrintTo(const ZoPoint& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const ZoSize& size, std::ostream* out)
{
    *out << size.cx << " x " << size.cy;
}

void PrintTo(const ZoRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
