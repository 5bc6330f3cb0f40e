/*
 * Draws a category's title row, storing the title as the row's item text and deriving height and
 * font on request.
 */
#include "ui/report/suggest/ZoSuggestionReportCtrlHeaderItem.h"

#include "ui/report/ZoReportCtrlData.h"
#include "ui/window/ZoFontDescriptor.h"

ZoSuggestionReportCtrlHeaderItem::ZoSuggestionReportCtrlHeaderItem(ZoReportCtrlData& owner, const ZoString& title,
                                                                   bool italic)
    : ZoTreeReportCtrlItem(owner), m_italic(italic)
{
    owner.SetItemText(*this, title);
}

int ZoSuggestionReportCtrlHeaderItem::GetRowHeight() const
{
    // An ordinary row height of 20 gives 24; MulDiv rounds to the nearest, so 18 gives 22.
    return HasFlag(REPORT_ITEM_HIDDEN) ? 0 : ::MulDiv(GetOwner().GetRowHeight(), kHeightPercent, 100);
}

void ZoSuggestionReportCtrlHeaderItem::AdjustFont(const IZoReportItemView& /*view*/, ZoFontDescriptor& descriptor) const
{
    // Italics replace the bold weight; a title never gets both from here.
    if (m_italic)
        descriptor.italic = true;
    else
        descriptor.weight = kTitleWeight;
}
