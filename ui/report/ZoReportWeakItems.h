#pragma once

#include "ui/report/ZoReportCtrlItem.h"

#include <cstdint>
#include <vector>

// Items of a report control that are remembered while its owner may remove them or refill it. An item that has left
// the tree reads as null, even when a new one has its address. Nothing may be read once the control is deleted.
class ZoReportWeakItems
{
public:
    ZoReportWeakItems() = default;
    ZoReportWeakItems(const ZoReportCtrlData& control, ZoReportItemSpan items);

    // Includes the items that are gone.
    [[nodiscard]] int GetCount() const { return static_cast<int>(m_entries.size()); }
    // Null also when out of range.
    [[nodiscard]] ZoReportCtrlItem* Get(int index) const;
    [[nodiscard]] ZoReportCtrlItem* GetFirst() const { return Get(0); }
    [[nodiscard]] ZoReportItemArray GetRemaining() const;

private:
    struct Entry
    {
        ZoReportCtrlItem* item = nullptr;
        std::uint64_t serial = 0;
    };

    const ZoReportCtrlData* m_control = nullptr;
    std::vector<Entry> m_entries;
};
