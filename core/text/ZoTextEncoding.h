#pragma once

#include "core/text/ZoTextView.h"

#include <string>
#include <string_view>

// Converters between UTF-16 and bytes; ZoString's SetFrom operations decode straight into a string.
// The library's UTF-8 works one unit at a time: a surrogate pair is written as two 3-byte sequences, and a 4-byte
// sequence is read as '?'. Stored texts depend on that.

// The text in the ANSI code page; empty if the conversion fails.
[[nodiscard]] std::string ZoWideToAnsi(ZoTextView text);

[[nodiscard]] std::string ZoWideToUTF8(ZoTextView text);
// `out` needs room for three bytes a unit, and for the NUL if one is asked for. Answers the bytes written before it.
int ZoWideToUTF8Buffer(ZoTextView text, char* out, bool addNul);

// The number of units that `bytes` decode to, up to their first NUL.
[[nodiscard]] int ZoUTF8ToWideLength(std::string_view bytes);
// Decodes up to the first NUL and ends the result with one, so `out` needs ZoUTF8ToWideLength + 1 units. A byte that
// belongs to no sequence keeps its Latin-1 meaning. Answers the number of units before the NUL.
int ZoUTF8ToWide(std::string_view bytes, wchar_t* out);

// The length of the complete multi-byte sequence that `bytes` start with, or 1 if they start with none.
[[nodiscard]] int ZoUTF8SequenceLength(std::string_view bytes);
