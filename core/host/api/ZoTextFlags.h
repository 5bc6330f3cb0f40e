#pragma once

#include <cstdint>

// How the image library lays text out. These are not the flags of DrawTextW.
namespace ZoTextFlags
{
// From the top left corner, wrapped at the width, with '&' as an ordinary character.
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kCenter = 0x1;
inline constexpr std::uint32_t kRight = 0x2;
inline constexpr std::uint32_t kVCenter = 0x4;
inline constexpr std::uint32_t kBottom = 0x8;
inline constexpr std::uint32_t kSingleLine = 0x100;
inline constexpr std::uint32_t kEllipsis = 0x200;
// A single '&' underlines the next character; "&&" shows one ampersand.
inline constexpr std::uint32_t kMnemonics = 0x400;
// Marks the caption of a control. A hint for rendering, without effect on the layout.
inline constexpr std::uint32_t kCaption = 0x10000;
inline constexpr std::uint32_t kUnderline = 0x400000;
} // namespace ZoTextFlags

// The maximum width that lets a text be as wide as it needs.
inline constexpr int kNoWidthLimit = 0x7FFFFFFF;
