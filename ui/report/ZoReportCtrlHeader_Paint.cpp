// Painting the column header: the captions in their states and the ghost of a dragged column.

#include "ui/report/ZoReportCtrlHeader.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "ui/report/ZoColumnReportCtrl.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoFontDescriptor.h"
#include "ui/window/ZoFontHolder.h"
#include "ui/window/ZoScopedClip.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr wchar_t kSkinSection[] = L"List";
constexpr int kAscendingState = 0;
constexpr int kDescendingState = 1;
constexpr int kDefaultSortArrows = 4;
constexpr double kNumberFontFactor = 0.87;
constexpr int kGhostOpacity = 220;
constexpr int kCaptionOpacity = -1;

// These follow the DPI.
constexpr int kTextInsetX = 5;
constexpr int kTextInsetTop = 1;
constexpr int kTextInsetBottom = 2;
constexpr int kMinWidthForIndicator = 18;
constexpr int kIndicatorInset = 3;
constexpr int kIndicatorGap = 2;
constexpr int kArrowWidth = 8;
constexpr int kArrowMargins = 10;
constexpr int kArrowHeadHeight = 4;

void DrawBar(IZoImage& canvas, const ZoRect& rect, int state)
{
    if (IZoSkinElement* bar = FindSkinElement(kSkinSection, L"HeaderBar"))
        bar->Draw(canvas, rect, state);
}

// Takes a part, centred vertically, and the gap before it from the right end of the space. A negative side stands for
// the space's.
ZoRect TakeRight(ZoRect& space, ZoSize size, int gap)
{
    // Each call shortens the space for the next part. From a space 100 wide and 20 high, a part of
    // 8 by 10 with a gap of 2 takes x 92 to 100 and y 5 to 15, and the space then ends at 90.
    const int width = size.cx < 0 ? space.Width() : size.Width();
    const int height = size.cy < 0 ? space.Height() : size.Height();
    const ZoRect part({space.right - width, space.top + (space.Height() - height) / 2}, {width, height});
    space.right = part.left - gap;
    return part;
}

void DrawSortNumber(IZoImage& canvas, ZoRect& space, int number, const IZoFont* font)
{
    constexpr std::uint32_t kFlags = ZoTextFlags::kRight | ZoTextFlags::kVCenter;
    const ZoString text = ZoString::FromInt64(number);
    const int width = canvas.MeasureText(text.c_str(), font, kFlags).cx;

    ZoRect rect = TakeRight(space, {width, space.Height()}, ZoScale(kIndicatorGap));
    canvas.DrawTextInRect(text.c_str(), rect, HostColor(Palette::HeaderText), font, kFlags);
}

void DrawSortArrow(IZoImage& canvas, ZoRect& space, bool ascending)
{
    if (IZoSkinElement* arrow = FindSkinElement(kSkinSection, L"HeaderBarArrow"))
    {
        arrow->Draw(canvas, TakeRight(space, arrow->GetSize(), 0), ascending ? kAscendingState : kDescendingState);
        return;
    }

    // Without a skin element the arrow is made of three lines. In a space lower than the margins
    // this height turns negative, which TakeRight reads as the full height.
    const ZoSize size(ZoScale(kArrowWidth), space.Height() - ZoScale(kArrowMargins));
    const ZoRect rect = TakeRight(space, size, ZoScale(kIndicatorGap));
    const int stem = rect.Center().x;
    const int tip = ascending ? rect.top : rect.bottom;
    const int barbs = tip + (ascending ? ZoScale(kArrowHeadHeight) : -ZoScale(kArrowHeadHeight));

    const COLORREF color = HostColor(Palette::HeaderText);
    canvas.DrawLine(stem, rect.top, stem, rect.bottom, color);
    canvas.DrawLine(stem, tip, rect.left, barbs, color);
    canvas.DrawLine(stem, tip, rect.right, barbs, color);
}

// Answers how far to the right the caption may reach, or nothing when the column shows no indicator.
std::optional<int> DrawSortIndicator(IZoImage& canvas, const ZoRect& rect, const ZoReportSortInfo& sort,
                                     const IZoFont* numberFont)
{
    const IZoSkin* skin = GetHostSkin();
    const int arrowCount =
        skin ? skin->GetInt(L"List::HeaderBar", L"SortArrows", kDefaultSortArrows) : kDefaultSortArrows;
    // Positions count from 0, so with 4 arrows the columns at 0 to 3 show one and a fifth sort
    // column shows none.
    if (sort.position < 0 || sort.position >= arrowCount || rect.Width() <= ZoScale(kMinWidthForIndicator))
        return std::nullopt;

    ZoRect space = rect;
    space.right -= ZoScale(kIndicatorInset);
    // The number goes in first and so stands to the right of the arrow. Unscaled, in a column
    // ending at 100, a number 6 wide takes 91 to 97, the line-drawn arrow 81 to 89, and the
    // caption may reach 79.
    if (arrowCount > 1)
        DrawSortNumber(canvas, space, sort.position + 1, numberFont);
    DrawSortArrow(canvas, space, sort.ascending);
    return space.right;
}

ZoFontHolder CreateNumberFont(const IZoFont& listFont)
{
    ZoFontDescriptor descriptor;
    listFont.GetDescriptor(descriptor);
    descriptor.height *= kNumberFontFactor;

    ZoFontHolder font;
    ZoCreateFont(font, descriptor);
    return font;
}
} // namespace

// Repaints the whole client area, whatever part was asked for. The order is the layering:
// background, captions, the empty bar beside them, and the ghost on top.
bool ZoReportCtrlHeader::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint& cursor)
{
    IZoImage& canvas = buffer.GetCanvas();
    const ZoRect client = GetClientRect();
    canvas.FillRect(client, HostColor(Palette::ListBack));

    const ZoFontHolder numberFont = CreateNumberFont(*m_owner.GetFont());
    DrawCaptions(canvas, cursor, numberFont.Get());

    // Takes the rightmost shown edge, not the last index, since display order differs from index
    // order. Columns ending at 120 and 300 in a client 500 wide leave 300 to 500.
    ZoRect remainder = client;
    for (const CColumn* column : m_columns)
        remainder.left = std::max(remainder.left, GetShownRect(*column).right);
    if (!remainder.IsEmpty())
        DrawBar(canvas, remainder, ZoSkinState::kNormal);

    if (IsMoving())
        DrawDragGhost(canvas, cursor, numberFont.Get());
    return true;
}

int ZoReportCtrlHeader::GetHoverColumn(ZoPoint cursor) const
{
    if (!ZoIsMouseOverWnd(ZoGetNativeWindow(&m_owner)))
        return kNoColumn;

    // A divider outranks the cell under the cursor, so near an edge the column that may be resized
    // is the hot one.
    const int divider = HitTest(cursor, HitMode::Divider);
    return divider != kNoColumn ? divider : HitTest(cursor, HitMode::Cell);
}

// While a divider is held, only the resized column is hot; otherwise a press wins over hovering.
// kNoColumn matches no index, so without a press or a hover all columns are normal.
int ZoReportCtrlHeader::GetColumnState(int column, int hoverColumn) const
{
    if (IsResizing())
        return column == m_drag.resizeColumn ? ZoSkinState::kHot : ZoSkinState::kNormal;
    // A column that is being moved is the pressed one too.
    if (column == m_drag.pressColumn)
        return ZoSkinState::kPressed;
    return column == hoverColumn ? ZoSkinState::kHot : ZoSkinState::kNormal;
}

void ZoReportCtrlHeader::DrawCaptions(IZoImage& canvas, ZoPoint cursor, const IZoFont* numberFont)
{
    const int hoverColumn = GetHoverColumn(cursor);
    // Columns are drawn by index, so one that scrolls could only paint over a frozen one with a lower index.
    std::optional<int> frozenEdge;
    for (const CColumn* column : m_columns)
    {
        const ZoRect rect = GetShownRect(*column);
        // Only the clip is cut at the frozen edge. The rectangle stays whole, so the caption
        // slides under the frozen column instead of being squeezed: with the edge at 120, a column
        // at 80 to 200 is clipped to 120 to 200.
        ZoRect visible = rect;
        if (column->frozen)
            frozenEdge = rect.right;
        else if (frozenEdge)
            visible.left = std::max(rect.Left(), *frozenEdge);

        // A column with nothing visible is skipped, so its textRect and truncated stay as they
        // were last drawn.
        if (const ZoScopedClip clip(canvas, visible); !clip.IsEmpty())
        {
            DrawColumn(canvas, column->index, rect, GetColumnState(column->index, hoverColumn), numberFont,
                       /*remember=*/true);
        }
    }
}

void ZoReportCtrlHeader::DrawDragGhost(IZoImage& canvas, ZoPoint cursor, const IZoFont* numberFont)
{
    const ZoRect& rect = m_columns[m_drag.dragColumn]->rect;
    const ZoBoundaryPtr<IZoImage> ghost = CreateHostImage(rect.Size());
    if (!ghost)
        return;

    ghost->Fill(HostColor(Palette::ListBack), kOpaque);
    // This rectangle is in the image's own coordinates; remembering it would overwrite where the
    // caption is in the header.
    DrawColumn(*ghost, m_drag.dragColumn, ghost->GetRect(), ZoSkinState::kHot, numberFont, /*remember=*/false);
    ghost->SetOpacity(kGhostOpacity);
    // Follows the cursor sideways only, centred on it: a column 100 wide with the cursor at 250
    // covers 200 to 300.
    ghost->DrawTo(canvas, ZoRect({cursor.x - rect.Width() / 2, rect.top}, rect.Size()));
}

void ZoReportCtrlHeader::DrawColumn(IZoImage& canvas, int column, const ZoRect& rect, int state,
                                    const IZoFont* numberFont, bool remember)
{
    CColumn* drawn = m_columns.GetAt(column);
    if (!drawn || rect.Width() < 1)
        return;

    DrawBar(canvas, rect, state);
    ZoRect room =
        rect.Deflated({ZoScale(kTextInsetX), ZoScale(kTextInsetTop), ZoScale(kTextInsetX), ZoScale(kTextInsetBottom)});
    // The indicator is placed within the full rectangle, not the inset room; its limit replaces
    // the room's right edge only when one is drawn.
    room.right = DrawSortIndicator(canvas, rect, m_owner.GetSortInfo(column), numberFont).value_or(room.right);

    ZoRect extent = room;
    canvas.DrawTextInRect(drawn->name.c_str(), extent, HostColor(Palette::HeaderText), m_owner.GetFont(),
                          drawn->GetTextAlignment() | ZoTextFlags::kCaption, kCaptionOpacity);
    if (remember)
    {
        drawn->textRect = extent;
        // Reaching the limit exactly counts as cut off: with room up to 95, an extent ending at 95
        // is truncated and one ending at 94 is not.
        drawn->truncated = extent.right >= room.right;
    }
}
