#pragma once

#include "ui/report/ZoReportCtrlItem.h"

// The invisible root of a report control's tree, owned by the data model. It is always expanded, and is never placed,
// drawn or selected.
class ZoReportCtrlInternalRootItem final : public ZoReportCtrlItem
{
public:
    explicit ZoReportCtrlInternalRootItem(ZoReportCtrlData& owner) : ZoReportCtrlItem(owner)
    {
        SetFlag(REPORT_ITEM_EXPANDED);
    }
};
