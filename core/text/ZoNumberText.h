#pragma once

#include "core/text/ZoString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Lenient readers of integers: they skip leading white space and one sign, stop at the first character that does not
// belong, and saturate instead of overflowing (a negative value at minus the maximum). A null text gives 0.
// ZoString writes numbers and reads doubles.

[[nodiscard]] int ZoTextToInt(const wchar_t* text);
[[nodiscard]] int ZoTextToInt(const ZoString& text);
[[nodiscard]] std::int64_t ZoTextToInt64(const wchar_t* text);
[[nodiscard]] std::int64_t ZoTextToInt64(const ZoString& text);

// These do not skip a "0x".
[[nodiscard]] int ZoHexTextToInt(const wchar_t* text);
[[nodiscard]] int ZoHexTextToInt(const ZoString& text);
[[nodiscard]] std::uint32_t ZoHexTextToUInt(const wchar_t* text);
[[nodiscard]] std::uint32_t ZoHexTextToUInt(const ZoString& text);
[[nodiscard]] std::uint64_t ZoHexTextToUInt64(const wchar_t* text);
[[nodiscard]] std::uint64_t ZoHexTextToUInt64(const ZoString& text);

// The value of a text of one to seven ASCII hexadecimal digits and nothing else, as escapes hold them.
[[nodiscard]] std::optional<int> ZoReadHexDigits(std::wstring_view digits);

// The value of a decimal digit of any common script, or -1.
[[nodiscard]] int ZoDigitValue(wchar_t c);

// '.' or ',' as the locale has it. The first answer is kept, so do not ask before the locale is set.
[[nodiscard]] wchar_t ZoGetDecimalSeparator();

// The C run-time's bounded wide sprintf; -1 on failure.
int ZoSwprintf(wchar_t* buffer, std::size_t count, const wchar_t* format, ...);
