#include "core/ZoRect.h"

#include "core/containers/ZoStringArray.h"
#include "core/text/ZoNumberText.h"

bool ZoRect::FromString(const ZoString& text, const ZoString& delimiter)
{
    constexpr int kSideCount = 4;
    ZoStringArray sides;
    sides.Split(text, delimiter);
    if (sides.GetCount() != kSideCount)
    {
        *this = ZoRect();
        return false;
    }

    *this = ZoRect(ZoTextToInt(sides[0]), ZoTextToInt(sides[1]), ZoTextToInt(sides[2]), ZoTextToInt(sides[3]));
    return true;
}
