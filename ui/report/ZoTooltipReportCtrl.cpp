/*
 * Creates two tooltips along with the control and passes mouse, scroll and teardown events on to
 * them before the base class handles them. A mouse move lets both tooltips react, or hides both
 * while the control is busy. A text counts as truncated when it needs more width than the
 * rectangle it is drawn in. Item tooltips have no content unless a derived control overrides the
 * hooks.
 */
#include "ui/report/ZoTooltipReportCtrl.h"

#include "ui/report/ZoReportCtrlMainTooltip.h"
#include "ui/report/ZoReportCtrlTruncationTooltip.h"

ZoTooltipReportCtrl::ZoTooltipReportCtrl(ReportTextStorage textStorage) : ZoReportCtrl(textStorage) {}

ZoTooltipReportCtrl::~ZoTooltipReportCtrl() = default;

void ZoTooltipReportCtrl::OnInitialize()
{
    ZoReportCtrl::OnInitialize();
    m_mainTooltip = std::make_unique<ZoReportCtrlMainTooltip>(*this);
    m_truncationTooltip = std::make_unique<ZoReportCtrlTruncationTooltip>(*this);
}

void ZoTooltipReportCtrl::OnUninitialize()
{
    // The tooltips refer to this control, so they go before the base class uninitializes it.
    m_mainTooltip.reset();
    m_truncationTooltip.reset();
    ZoReportCtrl::OnUninitialize();
}

ZoRect ZoTooltipReportCtrl::GetCellTextRect(const ZoReportCtrlItem& item, int)
{
    return item.GetPartRects(*this).text;
}

int ZoTooltipReportCtrl::GetCellTextWidth(const ZoReportCtrlItem& item, int)
{
    // The width is measured rather than estimated, and leaves out the extras, because it is
    // compared with the rectangle of the text alone.
    return item.GetIdealWidth({.measure = true, .noExtras = true});
}

std::optional<ZoTruncatedText> ZoTooltipReportCtrl::GetTruncatedTextRect(const ZoReportCtrlItem* item, int column)
{
    if (!item)
        return std::nullopt;

    const ZoRect rect = GetCellTextRect(*item, column);
    // A rectangle without width shows no text that could be cut off. In one 100 wide, a text of
    // 100 fits and one of 101 is truncated.
    if (rect.Width() <= 0 || GetCellTextWidth(*item, column) <= rect.Width())
        return std::nullopt;
    return ZoTruncatedText{.screenRect = ClientToScreen(rect)};
}

CTooltipContent ZoTooltipReportCtrl::GetItemTooltip(const CTooltipKey&)
{
    return {};
}

CTooltipContent ZoTooltipReportCtrl::ResolveItemTooltip(const CTooltipKey&, CTooltipContent content)
{
    return content;
}

ZoReportCtrlItem* ZoTooltipReportCtrl::GetTooltipItem(const CTooltipKey& key) const
{
    // The key holds a bare address whose item may have been removed, so the control must confirm
    // it before a caller may dereference it.
    auto* const item = reinterpret_cast<ZoReportCtrlItem*>(key.object);
    return ContainsItem(item) ? item : nullptr;
}

// A control that takes every request for the context menu, even one from no window, wants no tooltips either.
bool ZoTooltipReportCtrl::AllowsTooltips()
{
    // Editing is tested first, so no context menu request is made while an edit is open or
    // pending.
    return !IsEditing(PendingEdit::Included) && !OnContextMenuRequest({}, {}) && !IsPressHookRunning() &&
           !IsLassoActive();
}

void ZoTooltipReportCtrl::OnMouseMove(const ZoPoint& point)
{
    // The tooltips hit-test, and must not be the ones to start a layout pass that may delete them.
    if (UpdateLayout() == ZoFate::Gone)
        return;

    // Asked once for both tooltips, since the answer involves a call to the context menu handler.
    const bool allowed = AllowsTooltips();
    for (ZoReportCtrlTooltip* tooltip : {GetMainTooltip(), GetTruncationTooltip()})
    {
        if (tooltip && allowed)
            tooltip->GetWindow().OnOwnerMouseMove();
        else if (tooltip)
            tooltip->GetWindow().Hide();
    }
    ZoReportCtrl::OnMouseMove(point);
}

void ZoTooltipReportCtrl::OnLButtonDown(const ZoPoint& point)
{
    if (m_mainTooltip)
        m_mainTooltip->GetWindow().Hide();
    ZoReportCtrl::OnLButtonDown(point);
}

void ZoTooltipReportCtrl::DestroyTooltip()
{
    for (ZoReportCtrlTooltip* tooltip : {GetMainTooltip(), GetTruncationTooltip()})
    {
        if (tooltip)
            tooltip->GetWindow().Hide();
    }
    ZoReportCtrl::DestroyTooltip();
}

void ZoTooltipReportCtrl::OnChange(std::uint32_t flags)
{
    // Another item has come under the cursor, although it has not moved.
    if (((flags & REPORT_CHANGE_SCROLL) != 0) && m_mainTooltip)
    {
        m_mainTooltip->GetWindow().Hide();
        m_mainTooltip->GetWindow().ForgetCursorPoint();
    }
    ZoReportCtrl::OnChange(flags);
}
