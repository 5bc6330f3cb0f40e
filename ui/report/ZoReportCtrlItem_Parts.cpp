// An item's parts: where its expand button, check box, icons, image and text lie, and which a point hits.

#include "ui/report/ZoReportCtrlItem.h"

#include "core/host/HostServices.h"
#include "ui/report/ZoReportCtrlData.h"

#include <algorithm>

namespace
{
// The glyph size and the gap between icons follow the DPI; the others are plain pixels.
constexpr int kGlyphSize = 16;
constexpr int kIconGap = 2;
constexpr int kPaddingX = 4;
constexpr int kPaddingY = 2;
constexpr int kPartGap = 4;
constexpr int kExpandButtonGap = 1;
constexpr int kChildIndent = 14;
constexpr int kChildIndentWithoutExpander = 4;

// The scaled glyph size, or all the room there is when the host answers a negative one.
int GetGlyphSize(int room)
{
    const int size = ZoScale(kGlyphSize);
    return size < 0 ? room : size;
}

// Takes a part, centred vertically, and the gap after it from the left end of the space.
ZoRect TakeLeft(ZoRect& space, ZoSize size, int gap)
{
    const ZoRect part({space.left, space.top + (space.Height() - size.cy) / 2}, size);
    space.left = part.right + gap;
    return part;
}

ZoRect TakeGlyph(ZoRect& space, int gap)
{
    const int size = GetGlyphSize(space.Height());
    return TakeLeft(space, {size, size}, gap);
}
} // namespace

int ZoReportCtrlItem::GetImageGap() const
{
    return kPartGap;
}

int ZoReportCtrlItem::GetExpandButtonGap() const
{
    return kExpandButtonGap;
}

bool ZoReportCtrlItem::HasExpanderAtRight(const IZoReportItemView& view) const
{
    const ZoReportPartOptions& options = view.GetPartOptions();
    return IsTopLevel() ? options.expandersRightTopLevel : options.expandersRightDeeper;
}

int ZoReportCtrlItem::GetChildIndent(const IZoReportItemView& view) const
{
    return HasExpanderAtRight(view) ? kChildIndentWithoutExpander : view.GetIndentOverride().value_or(kChildIndent);
}

void ZoReportCtrlItem::UnionRect(ZoRect& rect, const ZoRect& other) const
{
    rect = {std::min(rect.left, other.left), std::min(rect.top, other.top), std::max(rect.right, other.right),
            std::max(rect.bottom, other.bottom)};
}

bool ZoReportCtrlItem::HitTest(const IZoReportItemView& view, ZoPoint point) const
{
    return view.ItemRectToClient(m_rect).Contains(point);
}

ZoReportItemParts ZoReportCtrlItem::GetPartRects(const IZoReportItemView& view) const
{
    ZoReportItemParts parts;
    parts.full = view.ItemRectToClient(m_rect);

    // The selection covers the indentation too.
    parts.selection = parts.full;
    if (m_column == 0 && !IsTile())
        parts.selection.left = view.GetItemArea().left;

    ZoRect space = parts.full.Deflated(kPaddingX, kPaddingY);
    parts.expandButton = GetExpandButtonRect(view, space);
    if (m_owner.GetCheckBoxes())
        parts.checkBox = GetCheckBoxRect(space);
    if (!m_icons.IsEmpty())
        parts.icons = GetIconsRect(space);
    GetImageAndTextRects(view, space, parts);
    return parts;
}

ZoRect ZoReportCtrlItem::GetExpandButtonRect(const IZoReportItemView& view, ZoRect& space) const
{
    const ZoReportPartOptions& options = view.GetPartOptions();
    if ((IsTopLevel() && !options.topLevelExpanders) || (!IsExpandable() && !options.reserveExpanderSpace))
        return {};

    const int width = GetGlyphSize(space.Width());
    const int taken = IsTile() ? 0 : width + GetExpandButtonGap();
    ZoRect button = space;
    if (HasExpanderAtRight(view))
    {
        button.left = button.right - width;
        space.right -= taken;
    }
    else
    {
        button.right = button.left + width;
        space.left += taken;
    }
    return IsExpandable() ? button : ZoRect();
}

ZoRect ZoReportCtrlItem::GetCheckBoxRect(ZoRect& space) const
{
    return TakeGlyph(space, kPartGap);
}

ZoRect ZoReportCtrlItem::GetIconsRect(ZoRect& space) const
{
    const int count = m_icons.GetCount();
    const int size = ZoScale(kGlyphSize);
    return TakeLeft(space, {count * size + (count - 1) * ZoScale(kIconGap), size}, kPartGap);
}

void ZoReportCtrlItem::GetImageAndTextRects(const IZoReportItemView& view, ZoRect& space,
                                            ZoReportItemParts& parts) const
{
    const bool hasImageSpace =
        !HasFlag(REPORT_ITEM_NO_IMAGE) && (m_image != kNone || view.GetPartOptions().reserveImageSpace);
    if (hasImageSpace && IsTile())
    {
        const int size = ZoScale(kGlyphSize);
        const ZoRect upperHalf(space.left, space.top, space.right, space.top + space.Height() / 2);
        parts.image = ZoRect(upperHalf.Center() - ZoPoint(size / 2, size / 2), {size, size});
        space.top = upperHalf.bottom;
    }
    else if (hasImageSpace)
    {
        parts.image = TakeGlyph(space, GetImageGap());
    }
    parts.text = space;
}
