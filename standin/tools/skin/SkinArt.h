#pragma once

#include "core/ZoSize.h"

#include <span>

class SkinPainter;

// How one element of the built-in skin is drawn. Lengths are pixels at 96 DPI.
struct ElementArt
{
    // As the margin: the image is a symbol, which is centred instead of stretched.
    static constexpr int kGlyph = -1;

    const wchar_t* section;
    const wchar_t* name;
    ZoSize size;
    // The border that keeps its thickness when the image is stretched.
    int margin;
    int stateCount;
    void (*paint)(SkinPainter& painter, int state);
};

std::span<const ElementArt> GetSkinArt();
