#pragma once

#include "core/ZoRect.h"

#include <cstdint>

class ZoEditCtrlTextDrawFormat;

inline constexpr std::uint32_t ZO_PIECE_TOKEN_END = 0x1;
inline constexpr std::uint32_t ZO_PIECE_SPELL_CHECKED = 0x2;
inline constexpr std::uint32_t ZO_PIECE_MISSPELLED = 0x4;
inline constexpr std::uint32_t ZO_PIECE_LINK = 0x8;
inline constexpr std::uint32_t ZO_PIECE_CTRL_LINK = 0x10; // a link only while Ctrl is held

// One laid-out character, or a marker without width that gives the caret a place. Pieces belong to ZoEditCtrlLayout
// and last until the text changes or is laid out again.
struct ZoEditCtrlTextDrawPiece
{
    // The label after a field stands outside the text.
    static constexpr int kLabelOffset = -1;

    wchar_t ch = 0;       // 0 for a marker
    wchar_t ch2 = 0;      // the low half of a surrogate pair
    int token = -1;       // index in the model's list
    int offset = 0;       // in the token's text
    int tagPosition = -1; // of the field that a label belongs to
    int line = 0;
    int x = 0;
    int width = 0;
    int height = 0;
    std::uint32_t flags = 0;
    ZoEditCtrlTextDrawFormat* format = nullptr; // the layout's

    [[nodiscard]] bool IsLabel() const { return offset == kLabelOffset; }
    [[nodiscard]] bool IsLink(bool ctrlDown) const
    {
        return (flags & ZO_PIECE_LINK) != 0 || (ctrlDown && (flags & ZO_PIECE_CTRL_LINK) != 0);
    }

    // The place in the markup whose open tags apply to the piece.
    [[nodiscard]] int GetSourcePosition() const { return tagPosition >= 0 ? tagPosition : offset; }

    [[nodiscard]] ZoRect GetRect(const ZoRect& lineRect) const { return {x, lineRect.top, x + width, lineRect.bottom}; }
};
