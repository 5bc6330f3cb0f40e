#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"

#include <optional>
#include <vector>

// The arithmetic of a message box: how wide its text may run, where its parts go, and where the box goes on the
// screen. Functions of sizes and rectangles alone, so that they are tested without a screen; MessageBoxWindow
// measures the real parts and moves the real windows.
namespace MessageBoxGeometry
{
inline constexpr int kMargin = 12;
inline constexpr int kGap = 10;
inline constexpr int kButtonGap = 8;
// Beyond this a line grows hard to read, however wide the screen.
inline constexpr int kWidestText = 480;

// The sizes of the parts; an empty icon or check box is left out.
struct Parts
{
    ZoSize icon{};
    ZoSize text{};
    ZoSize check{};
    ZoSize button{};
    int buttonCount = 0;
};

// In the box's client coordinates.
struct Layout
{
    ZoSize client;
    ZoRect icon;
    ZoRect text;
    ZoRect check;
    std::vector<ZoRect> buttons;
};

// The widest that the text may be, so that a box with this icon and frame fits the work area's width.
[[nodiscard]] int GetTextWidthLimit(const ZoRect& workArea, int iconWidth, int frameWidth);

// The icon at the top left with the text beside it, the check box below the text, and the buttons in a row at the
// bottom right. A text too tall for the client height limit is cut, so that the buttons stay in the box.
[[nodiscard]] Layout LayOut(const Parts& parts, int clientHeightLimit);

// Centred on the owner, or on the work area without one, and then moved wholly inside the work area. A box larger
// than the work area is cut to it.
[[nodiscard]] ZoRect Place(const ZoSize& box, const std::optional<ZoRect>& owner, const ZoRect& workArea);
} // namespace MessageBoxGeometry
