#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/IZoImage.h"
#include "ui/window/ZoFontHolder.h"

#include <memory>

// The font, colours and pictures that all levels of one menu share. The menu manager fills it in; it owns copies of the
// skin's pictures, so that a change of skin does not reach a menu that is open.
struct ZoMenuLook
{
    // Pixels above and below each item's text, at any DPI.
    static constexpr int kItemSpacing = 2;

    struct Colors
    {
        COLORREF text = 0;
        COLORREF background = 0;
        COLORREF highlight = 0;
        COLORREF highlightedText = 0;
        COLORREF disabledText = 0;
        COLORREF frame = 0;
        COLORREF lines = 0;
    };

    // The font in bold, for titles. Empty, which draws as the default font, when it cannot be made.
    [[nodiscard]] ZoFontHolder CreateTitleFont() const;

    ZoFontHolder font;
    Colors colors;
    // Each is null when there is none. An item is drawn with a frame of its picture, a normal and a hot one.
    ZoBoundaryPtr<IZoImage> backImage;
    ZoBoundaryPtr<IZoImage> itemImage;
    ZoBoundaryPtr<IZoImage> hotItemImage;
    int itemFrame = 0;
    int hotItemFrame = 0;
};
