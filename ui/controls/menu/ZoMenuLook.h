#pragma once

#include "core/host/api/IZoImage.h"
#include "ui/window/ZoFontHolder.h"

#include <memory>

// The font, colours and pictures that all levels of one menu share. It owns copies of the skin's pictures, so that a
// change of skin does not reach a menu that is open.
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

    // The look that the host gives menus at present.
    static ZoMenuLook LoadSkin();

    // The font in bold, for titles. Empty, which draws as the default font, when it cannot be made.
    ZoFontHolder CreateTitleFont() const;

    ZoFontHolder font;
    Colors colors;
    // Each is null when the skin has none. The item's picture has a normal and a hot frame.
    std::unique_ptr<IZoImage> backImage;
    std::unique_ptr<IZoImage> itemImage;
};
