/*
 * Pairs each remembered item with its serial, and hands the pointer out only while the control
 * still reports that serial for it.
 */
#include "ui/report/ZoReportWeakItems.h"

#include "ui/report/ZoReportCtrlData.h"

ZoReportWeakItems::ZoReportWeakItems(const ZoReportCtrlData& control, ZoReportItemSpan items) : m_control(&control)
{
    m_entries.reserve(items.size());
    for (ZoReportCtrlItem* item : items)
        m_entries.push_back({item, control.GetItemSerial(item)});
}

ZoReportCtrlItem* ZoReportWeakItems::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;

    const auto& [item, serial] = m_entries[index];
    // The test for kNoSerial is needed because an item that had no serial at the start would
    // otherwise match another answer of kNoSerial.
    return serial != ZoReportCtrlData::kNoSerial && serial == m_control->GetItemSerial(item) ? item : nullptr;
}

ZoReportItemArray ZoReportWeakItems::GetRemaining() const
{
    ZoReportItemArray remaining;
    for (int index = 0; index < GetCount(); ++index)
    {
        if (ZoReportCtrlItem* item = Get(index))
            remaining.Add(item);
    }
    return remaining;
}
