#pragma once

#include "core/text/ZoString.h"

#include <optional>
#include <string_view>

// The one pass that all decoders of escapes share, and the backslash escapes that more than one of them reads.

// One escape that was recognised: the unit it stands for, and how many units it takes up.
struct ZoEscape
{
    wchar_t unit;
    std::size_t length;
};

// Recognises the escape that `text` starts with, if it starts with one.
using ZoEscapeReader = std::optional<ZoEscape> (*)(std::wstring_view text);

// Replaces each escape that `read` recognises at an `introducer`. What decoding yields is never decoded again.
void ZoDecodeEscapes(ZoString& text, wchar_t introducer, ZoEscapeReader read);

// A backslash, 'u' or 'U', and four hexadecimal digits.
[[nodiscard]] std::optional<ZoEscape> ZoReadUnicodeEscape(std::wstring_view text);
// A backslash and any character, which stands for itself unless it is r, n, t or 0.
[[nodiscard]] std::optional<ZoEscape> ZoReadBackslashEscape(std::wstring_view text);
