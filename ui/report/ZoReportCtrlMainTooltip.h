#pragma once

#include "ui/report/ZoReportCtrlTooltip.h"

// The tooltip that shows what the report control has to say about the item under the cursor.
// It gives way to the truncation tooltip over a cut-off text of several lines.
class ZoReportCtrlMainTooltip final : public ZoReportCtrlTooltip
{
public:
    using ZoReportCtrlTooltip::ZoReportCtrlTooltip;
    ~ZoReportCtrlMainTooltip() override;

    // ITooltipGetInfo
    CTooltipContent GetInfo(const CTooltipKey& key) override;
    CTooltipContent Resolve(const CTooltipKey& key, CTooltipContent content) override;
};
