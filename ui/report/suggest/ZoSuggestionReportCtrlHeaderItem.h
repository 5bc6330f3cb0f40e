#pragma once

#include "ui/report/ZoTreeReportCtrlItem.h"

// The row above a category's results in the suggestion list: the category's title, a little taller than a result and
// in bold or italics, with a small gap below the results. It is never selected.
class ZoSuggestionReportCtrlHeaderItem : public ZoTreeReportCtrlItem
{
public:
    static constexpr int kHeightPercent = 120;
    static constexpr int kSpaceAfterChildren = 4;
    static constexpr std::uint32_t kTitleWeight = 600;

    ZoSuggestionReportCtrlHeaderItem(ZoReportCtrlData& owner, const ZoString& title, bool italic);

    [[nodiscard]] int GetRowHeight() const override;
    [[nodiscard]] int GetSpaceAfterChildren() const override { return kSpaceAfterChildren; }
    void AdjustFont(const IZoReportItemView& view, ZoFontDescriptor& descriptor) const override;

private:
    bool m_italic = false;
};
