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
    bool GetInfo(const CTooltipKey& key, ZoString& text, ZoOwnedPtr<IZoImage>& object, bool& async) override;
    bool Resolve(const CTooltipKey& key, ZoString& text, ZoOwnedPtr<IZoImage>& object) override;
};
