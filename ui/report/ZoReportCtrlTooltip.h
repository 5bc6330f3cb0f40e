#pragma once

#include "ui/controls/ITooltipGetInfo.h"
#include "ui/controls/ZoTooltipWnd.h"

class ZoTooltipReportCtrl;

// A tooltip source that is keyed by the cell under the cursor: the key's object is the item, its sub-id the column.
// It owns the window that shows it, and belongs to the report control.
class ZoReportCtrlTooltip : public ITooltipGetInfo
{
public:
    explicit ZoReportCtrlTooltip(ZoTooltipReportCtrl& owner);

    ZoTooltipWnd& GetWindow() { return m_window; }

    // ITooltipGetInfo
    [[nodiscard]] CTooltipKey GetKey(const ZoPoint& cursor) override;
    [[nodiscard]] int GetDelay(const CTooltipKey& key) override;
    // The item, unless it is as wide as the view: beside such a row the tooltip would be far from the cursor.
    [[nodiscard]] ZoRect GetHotRect(const CTooltipKey& key, const ZoPoint& cursor) override;

protected:
    ZoTooltipReportCtrl& GetOwner() const { return m_owner; }
    static int GetColumn(const CTooltipKey& key) { return static_cast<int>(key.subId); }

private:
    ZoTooltipReportCtrl& m_owner;
    ZoTooltipWnd m_window;
};
