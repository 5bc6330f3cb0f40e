#pragma once

#include "core/text/ZoString.h"

#include <string_view>
#include <vector>

class ZoEditCtrlTag;

// The rewrites of markup behind the format commands and the clean-up after a deletion. They are functions of the
// text alone, and take time in proportion to its length.

struct ZoFormattedMarkup
{
    ZoString markup;
    ZoTextRange range; // where the formatted text now lies
};

// Whether applying the tag at the offset switches its format off. A font tag never does.
[[nodiscard]] bool ZoTagSwitchesFormatOff(std::wstring_view markup, int offset, const ZoEditCtrlTag& tag);

// Switches the tag's format on or off over the range, and leaves the format of all other text as it is. The tags that
// it writes never enclose another tag, so they nest properly whatever the markup is like.
[[nodiscard]] ZoFormattedMarkup ZoApplyTag(std::wstring_view markup, ZoTextRange range, const ZoEditCtrlTag& tag);

// The opening tags that their closing tag follows at once, in text order. Of nested pairs only the innermost is empty.
[[nodiscard]] std::vector<ZoTextRange> ZoFindEmptyTagPairs(std::wstring_view markup);
