#pragma once

#include "ui/report/ZoReportCtrlItem.h"

// The row that a report control makes by default. It knows how wide its text is, which gives the control its content
// width.
class ZoTreeReportCtrlItem : public ZoReportCtrlItem
{
public:
    using ZoReportCtrlItem::ZoReportCtrlItem;

    // The text's width and, unless `noExtras`, a flat allowance for the other parts; limited, so that one long text
    // does not make the whole list scroll far.
    [[nodiscard]] int GetIdealWidth(const ZoReportWidthOptions& options) const override;
    [[nodiscard]] virtual int GetTextWidth(bool measure) const;
};
