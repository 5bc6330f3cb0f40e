#pragma once

#include "ui/report/ZoReportCtrlTooltip.h"

// The tooltip that lays the full text over a cell in which it is cut off. It stands in for the cell rather than
// explaining it, so it comes almost at once, has no frame, and shows even when the user has switched tooltips off.
class ZoReportCtrlTruncationTooltip final : public ZoReportCtrlTooltip
{
public:
    explicit ZoReportCtrlTruncationTooltip(ZoTooltipReportCtrl& owner);

    // ITooltipGetInfo
    CTooltipContent GetInfo(const CTooltipKey& key) override;
    [[nodiscard]] int GetDelay(const CTooltipKey&) override { return kDelayMs; }
    void AdjustRect(const CTooltipKey& key, ZoRect& rect) override;
    [[nodiscard]] std::uint32_t GetFlags() override { return 0; }

private:
    static constexpr int kDelayMs = 50;
};
