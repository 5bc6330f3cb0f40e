/*
 * Shows a cell's whole text over the cell when it is cut off. GetInfo supplies the text and
 * AdjustRect the place; both ask the control afresh whether the cell is truncated, and do nothing
 * if it is not.
 */
#include "ui/report/ZoReportCtrlTruncationTooltip.h"

#include "ui/report/ZoTooltipReportCtrl.h"

namespace
{
ZoString PutValuesOnLines(const ZoString& text)
{
    ZoStringArray values;
    // "a; b" becomes two lines, "a" and "b"; trimming drops the space after the semicolon.
    values.Split(text, L";", /*trim=*/true);
    return values.Join(L"\r\n");
}
} // namespace

ZoReportCtrlTruncationTooltip::ZoReportCtrlTruncationTooltip(ZoTooltipReportCtrl& owner) : ZoReportCtrlTooltip(owner)
{
    GetWindow().GetOptions().obeySetting = false;
}

CTooltipContent ZoReportCtrlTruncationTooltip::GetInfo(const CTooltipKey& key)
{
    const ZoReportCtrlItem* item = GetOwner().GetTooltipItem(key);
    const std::optional<ZoTruncatedText> truncated = GetOwner().GetTruncatedTextRect(item, GetColumn(key));
    if (!item || !truncated)
        return {};

    const ZoString text = item->GetText(GetColumn(key));
    return {.text = truncated->reflow ? PutValuesOnLines(text) : text};
}

void ZoReportCtrlTruncationTooltip::AdjustRect(const CTooltipKey& key, ZoRect& rect)
{
    const auto truncated = GetOwner().GetTruncatedTextRect(GetOwner().GetTooltipItem(key), GetColumn(key));
    if (!truncated)
        return;

    const ZoRect& cell = truncated->screenRect;
    // A negative width or height is replaced by the cell's own.
    const ZoSize size(rect.Width() < 0 ? cell.Width() : rect.Width(),
                      rect.Height() < 0 ? cell.Height() : rect.Height());
    // Moved out by the margin, so that the content starts where the cell does.
    rect = ZoRect(cell.TopLeft() - ZoPoint(kContentMargin, kContentMargin), size);
}
