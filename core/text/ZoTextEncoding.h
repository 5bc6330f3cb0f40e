#pragma once

#include "core/text/ZoStringOptions.h"
#include "core/text/ZoTextView.h"

#include <string>
#include <string_view>

// Converters between UTF-16 and bytes; ZoString's SetFrom operations decode straight into a string.
// The UTF-8 is the standard one, as servers and other programs read and write it: a surrogate pair is one 4-byte
// sequence, a surrogate that pairs with nothing is written as U+FFFD, and a well-formed 4-byte sequence is read as a
// pair. What is not well-formed is never read as the character that it might seem to encode (an overlong "/" is no
// "/"): it becomes U+FFFD, or its bytes' Latin-1 characters where the caller asks for them.

// The text in the ANSI code page; empty if the conversion fails.
[[nodiscard]] std::string ZoWideToAnsi(ZoTextView text);

[[nodiscard]] std::string ZoWideToUTF8(ZoTextView text);
// `out` needs room for three bytes a unit, and for the NUL if one is asked for. Answers the bytes written before it.
int ZoWideToUTF8Buffer(ZoTextView text, char* out, bool addNul);

// The number of units that `bytes` decode to, up to their first NUL.
[[nodiscard]] int ZoUTF8ToWideLength(std::string_view bytes, ZoIllFormedUTF8 illFormed = ZoIllFormedUTF8::Replace);
// Decodes up to the first NUL and ends the result with one, so `out` needs ZoUTF8ToWideLength + 1 units. Answers the
// number of units before the NUL.
int ZoUTF8ToWide(std::string_view bytes, wchar_t* out, ZoIllFormedUTF8 illFormed = ZoIllFormedUTF8::Replace);

// Whether every sequence up to the end or the first NUL is well-formed, so that no U+FFFD of the decoded text stands
// in for bytes that were not.
[[nodiscard]] bool ZoIsWellFormedUTF8(std::string_view bytes);

// Whether the text holds a surrogate that pairs with nothing: a unit that stands for no character, which UTF-8 can
// carry only as U+FFFD.
[[nodiscard]] bool ZoHasLoneSurrogate(std::wstring_view text);

// The length of the well-formed multi-byte sequence that `bytes` start with, or 1 if they start with none.
[[nodiscard]] int ZoUTF8SequenceLength(std::string_view bytes);
