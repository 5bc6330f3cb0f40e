/*
 * Ties a tooltip window to the report control: the cell under the cursor becomes the key, and the
 * control is asked by that key for the delay and the rectangle.
 */
#include "ui/report/ZoReportCtrlTooltip.h"

#include "ui/report/ZoTooltipReportCtrl.h"
#include "ui/window/ZoWndQueries.h"

ZoReportCtrlTooltip::ZoReportCtrlTooltip(ZoTooltipReportCtrl& owner) : m_owner(owner)
{
    m_window.SetOwner(&owner);
    m_window.SetSource(this);
    m_window.GetOptions().restartOnKeyChange = true;
}

CTooltipKey ZoReportCtrlTooltip::GetKey(const ZoPoint& cursor)
{
    const ZoReportHit hit = m_owner.HitTest(m_owner.ScreenToClient(cursor));
    // Points without an item share one key, so moving over empty space is no change of cell.
    return {.object = reinterpret_cast<std::uintptr_t>(hit.item),
            .subId = hit.item ? hit.column : ZoReportCtrl::kNoColumn};
}

int ZoReportCtrlTooltip::GetDelay(const CTooltipKey& key)
{
    return m_owner.GetItemTooltipDelay(key);
}

ZoRect ZoReportCtrlTooltip::GetHotRect(const CTooltipKey& key, const ZoPoint& cursor)
{
    const ZoRect rect = m_owner.GetItemRect(m_owner.GetTooltipItem(key), {.scrolled = true, .toClient = true});
    if (rect.IsEmpty() || rect.Width() >= m_owner.GetItemArea().Width())
        return ITooltipGetInfo::GetHotRect(key, cursor);
    // Of an item that is partly scrolled out, only the part inside the control's window counts.
    return m_owner.ClientToScreen(rect).Intersection(ZoGetWindowRect(&m_owner));
}
