#include "standin/tools/skin/SkinArt.h"

#include "core/host/api/IZoSkinElement.h"
#include "standin/tools/Theme.h"
#include "standin/tools/skin/SkinPainter.h"

#include <array>

namespace
{
using namespace Theme;
using Side = SkinPainter::Side;

// One colour for each ZoSkinState.
using StateColors = std::array<COLORREF, 4>;

constexpr StateColors kGlyphColors{kSecondaryText, kAccent, kAccentPressed, kDisabledText};
constexpr double kControlRadius = 4;
constexpr double kSmallRadius = 3;
constexpr double kPillRadius = 100;
constexpr double kGlyphLine = 1.4;

enum class Direction
{
    Up,
    Down,
    Left,
    Right,
};

// The shapes below are drawn in the glyph's own units, from its centre: their numbers are the drawing itself.
// NOLINTBEGIN(readability-magic-numbers): the numbers are the shapes
void DrawChevron(SkinPainter& painter, Direction direction, double reach, COLORREF color)
{
    const double tip = (direction == Direction::Down || direction == Direction::Right ? reach : -reach) / 2;
    if (direction == Direction::Up || direction == Direction::Down)
        painter.Stroke({{-reach, -tip}, {0, tip}, {reach, -tip}}, kGlyphLine, color);
    else
        painter.Stroke({{-tip, -reach}, {tip, 0}, {-tip, reach}}, kGlyphLine, color);
}

void PaintDialogBack(SkinPainter& painter, int)
{
    painter.Clear(kDialog);
}

void PaintTooltip(SkinPainter& painter, int)
{
    painter.OutlineBox(0, 0, kBorder);
}

void PaintButton(SkinPainter& painter, int state)
{
    painter.FillBox(0, kControlRadius, StateColors{kSurface, kAccentWash, kAccentTint, kDisabledSurface}[state]);
    painter.OutlineBox(0, kControlRadius, StateColors{kBorder, kAccentHot, kAccentPressed, kDivider}[state]);
}

void PaintEditFrame(SkinPainter& painter, int state)
{
    painter.FillBox(0, kControlRadius, state == ZoSkinState::kDisabled ? kDisabledSurface : kSurface);
    if (state == ZoSkinState::kFocused)
        painter.OutlineBox(0, kControlRadius, kAccentTint, 2);
    painter.OutlineBox(0, kControlRadius, StateColors{kBorder, kStrongBorder, kAccent, kDivider}[state]);
}

void PaintComboArrow(SkinPainter& painter, int state)
{
    DrawChevron(painter, Direction::Down, 3.5, kGlyphColors[state]);
}

void DrawEmptyBox(SkinPainter& painter, int state)
{
    painter.FillBox(1, kSmallRadius, StateColors{kSurface, kAccentWash, kAccentTint, kDisabledSurface}[state]);
    painter.OutlineBox(1, kSmallRadius, StateColors{kStrongBorder, kAccent, kAccentPressed, kBorder}[state]);
}

void DrawCheckedBox(SkinPainter& painter, int state)
{
    painter.FillBox(1, kSmallRadius, StateColors{kAccent, kAccentHot, kAccentPressed, kBorder}[state]);
    painter.Stroke({{-3.4, 0.2}, {-1, 2.6}, {3.5, -2.6}}, 1.7, kSurface);
}

void PaintCheckBox(SkinPainter& painter, int state)
{
    (state % 2 == 0 ? DrawEmptyBox : DrawCheckedBox)(painter, state / 2);
}

// Unchecked, checked, and partly checked.
void PaintStateImage(SkinPainter& painter, int state)
{
    (state == 1 ? DrawCheckedBox : DrawEmptyBox)(painter, ZoSkinState::kNormal);
    if (state == 2)
        painter.FillBox(4, 1.5, kAccent);
}

// A scroll bar clears its rectangle first, so the track has to be opaque.
void PaintScrollTrack(SkinPainter& painter, int state)
{
    painter.Clear(StateColors{kStripe, kDialog, kDisabledSurface, kStripe}[state]);
}

void PaintScrollThumb(SkinPainter& painter, int state)
{
    const bool isActive = state == ZoSkinState::kHot || state == ZoSkinState::kPressed;
    painter.FillBox(isActive ? 3 : 4, kPillRadius, StateColors{kFace, kStrongBorder, kSecondaryText, kDivider}[state]);
}

void PaintScrollButton(SkinPainter& painter, int state)
{
    if (state == ZoSkinState::kHot || state == ZoSkinState::kPressed)
        painter.FillBox(1, kSmallRadius, state == ZoSkinState::kHot ? kDivider : kAccentTint);
}

template <Direction direction>
void PaintScrollArrow(SkinPainter& painter, int state)
{
    DrawChevron(painter, direction, 3, StateColors{kHintText, kText, kAccentPressed, kBorder}[state]);
}

void PaintSearchFrame(SkinPainter& painter, int state)
{
    constexpr double kRadius = 8;
    painter.FillBox(0, kRadius, state == ZoSkinState::kDisabled ? kDisabledSurface : kSurface);
    painter.OutlineBox(0, kRadius, StateColors{kBorder, kStrongBorder, kAccent, kDivider}[state]);
}

void PaintSearchMenu(SkinPainter& painter, int state)
{
    painter.DrawRing({-1.2, -1.2}, 4, kGlyphLine, kGlyphColors[state]);
    painter.Stroke({{1.9, 1.9}, {5.2, 5.2}}, kGlyphLine, kGlyphColors[state]);
}

void PaintSearchClear(SkinPainter& painter, int state)
{
    painter.FillBox(1, kPillRadius, StateColors{kDisabledText, kSecondaryText, kAccentPressed, kDivider}[state]);
    painter.Stroke({{-2.4, -2.4}, {2.4, 2.4}}, kGlyphLine, kSurface);
    painter.Stroke({{-2.4, 2.4}, {2.4, -2.4}}, kGlyphLine, kSurface);
}

void PaintSearchGo(SkinPainter& painter, int state)
{
    painter.FillBox(0, kPillRadius, StateColors{kAccent, kAccentHot, kAccentPressed, kBorder}[state]);
    painter.Stroke({{-3.6, 0}, {3.6, 0}}, kGlyphLine, kSurface);
    painter.Stroke({{0.6, -3}, {3.6, 0}, {0.6, 3}}, kGlyphLine, kSurface);
}

void PaintSelection(SkinPainter& painter, int state)
{
    if (state == ZoSelectionState::kSelectedFocused)
        painter.FillBox(0, kSmallRadius, kAccentTint);
    else if (state == ZoSelectionState::kSelected)
        painter.FillBox(0, kSmallRadius, kDivider);
    else if (state == ZoSelectionState::kHot)
        painter.FillBox(0, kSmallRadius, kAccentWash);
    else if (state == ZoSelectionState::kDisabled)
        painter.Clear(kDisabledSurface);
}

void PaintExpandButton(SkinPainter& painter, int state)
{
    DrawChevron(painter, state == 0 ? Direction::Right : Direction::Down, 3.5, kSecondaryText);
}

void PaintHeaderBar(SkinPainter& painter, int state)
{
    painter.Clear(StateColors{kStripe, kAccentWash, kAccentTint}[state]);
    painter.DrawRule(Side::Right, kDivider, 4);
    painter.DrawRule(Side::Bottom, kBorder);
}

void PaintSortArrow(SkinPainter& painter, int state)
{
    DrawChevron(painter, state == 0 ? Direction::Up : Direction::Down, 3, kAccent);
}

void PaintFindToolbar(SkinPainter& painter, int)
{
    painter.Clear(kDialog);
    painter.DrawRule(Side::Top, kDivider);
    painter.DrawRule(Side::Bottom, kDivider);
}

void PaintLasso(SkinPainter& painter, int)
{
    painter.FillBox(0, 0, kAccent, 0.16);
    painter.OutlineBox(0, 0, kAccentHot);
}

// A menu window has no translucent pixels, so its corners are square.
void PaintMenuBack(SkinPainter& painter, int)
{
    painter.Clear(kSurface);
    painter.OutlineBox(0, 0, kBorder);
}

void PaintMenuItem(SkinPainter& painter, int state)
{
    if (state == ZoSkinState::kHot)
        painter.FillBox(0, kControlRadius, kAccentTint);
}

constexpr int kGlyph = ElementArt::kGlyph;
constexpr ZoSize kTile(16, 16);
constexpr ZoSize kField(23, 23);
constexpr ZoSize kScrollSquare(15, 15);

constexpr auto kArt = std::to_array<ElementArt>({
    {L"List", L"Selection", kTile, 4, 5, PaintSelection},
    {L"Tree", L"Selection", kTile, 4, 5, PaintSelection},
    {L"List", L"StateImages", kTile, kGlyph, 3, PaintStateImage},
    {L"Tree", L"ExpandButton", kTile, kGlyph, 2, PaintExpandButton},
    {L"List", L"HeaderBar", kField, 5, 3, PaintHeaderBar},
    {L"List", L"HeaderBarArrow", {12, 12}, kGlyph, 2, PaintSortArrow},
    {L"List", L"InPlaceFindToolbar", kTile, 2, 1, PaintFindToolbar},
    {L"List", L"Lasso", kTile, 2, 1, PaintLasso},

    {L"Frame", L"DialogBack", kTile, 0, 1, PaintDialogBack},
    {L"Frame", L"Tooltip", kTile, 2, 1, PaintTooltip},
    {L"Frame", L"Button", {75, 23}, 5, 4, PaintButton},
    {L"Frame", L"CheckBox", kTile, kGlyph, 8, PaintCheckBox},
    {L"Frame", L"ComboBox", kTile, kGlyph, 4, PaintComboArrow},
    {L"Frame::Edit", L"Background", kField, 5, 4, PaintEditFrame},
    {L"Frame::ComboBox", L"Background", kField, 5, 4, PaintEditFrame},

    {L"Menu", L"Back", kTile, 2, 1, PaintMenuBack},
    {L"Menu", L"Item", kTile, 5, 2, PaintMenuItem},

    {L"PlayerBar", L"Search", kField, 9, 4, PaintSearchFrame},
    {L"PlayerBar", L"SearchMenuButton", kTile, kGlyph, 4, PaintSearchMenu},
    {L"PlayerBar", L"SearchClearButton", kTile, kGlyph, 4, PaintSearchClear},
    {L"PlayerBar", L"SearchGoButton", kTile, kGlyph, 4, PaintSearchGo},

    {L"Scrollbar", L"VerticalBackground", kScrollSquare, 0, 4, PaintScrollTrack},
    {L"Scrollbar", L"HorizontalBackground", kScrollSquare, 0, 4, PaintScrollTrack},
    {L"Scrollbar", L"Stump", kScrollSquare, 0, 4, PaintScrollTrack},
    {L"Scrollbar", L"VerticalHandle", kScrollSquare, 7, 4, PaintScrollThumb},
    {L"Scrollbar", L"HorizontalHandle", kScrollSquare, 7, 4, PaintScrollThumb},
    {L"Scrollbar", L"VerticalUpArrow", kScrollSquare, 4, 4, PaintScrollButton},
    {L"Scrollbar", L"VerticalDownArrow", kScrollSquare, 4, 4, PaintScrollButton},
    {L"Scrollbar", L"HorizontalLeftArrow", kScrollSquare, 4, 4, PaintScrollButton},
    {L"Scrollbar", L"HorizontalRightArrow", kScrollSquare, 4, 4, PaintScrollButton},
    {L"Scrollbar", L"VerticalUpArrowGlyph", kScrollSquare, kGlyph, 4, PaintScrollArrow<Direction::Up>},
    {L"Scrollbar", L"VerticalDownArrowGlyph", kScrollSquare, kGlyph, 4, PaintScrollArrow<Direction::Down>},
    {L"Scrollbar", L"HorizontalLeftArrowGlyph", kScrollSquare, kGlyph, 4, PaintScrollArrow<Direction::Left>},
    {L"Scrollbar", L"HorizontalRightArrowGlyph", kScrollSquare, kGlyph, 4, PaintScrollArrow<Direction::Right>},
});
// NOLINTEND(readability-magic-numbers)
} // namespace

std::span<const ElementArt> GetSkinArt()
{
    return kArt;
}
