#pragma once

#include "ui/controls/ITooltipGetInfo.h"
#include "ui/report/ZoReportCtrl.h"

#include <memory>
#include <optional>

class ZoReportCtrlTooltip;

// A cell whose text is cut off.
struct ZoTruncatedText
{
    ZoRect screenRect;
    // The text is a list separated by ';', which the tooltip shows one value to a line.
    bool reflow = false;
};

// The level that gives a report control its two tooltips, which it owns: one lays the full text over a cell that is
// cut off, the other shows what a derived control has to say about an item.
class ZoTooltipReportCtrl : public ZoReportCtrl
{
public:
    explicit ZoTooltipReportCtrl(ReportTextStorage textStorage = ReportTextStorage::ColumnMap);
    ~ZoTooltipReportCtrl() override;

    // Where a cell's text is drawn, in client coordinates. A level with columns answers for each of them.
    virtual ZoRect GetCellTextRect(const ZoReportCtrlItem& item, int column);
    // Nothing when the text fits, and for a null item.
    virtual std::optional<ZoTruncatedText> GetTruncatedTextRect(const ZoReportCtrlItem* item, int column);

    // The content of the main tooltip; see ITooltipGetInfo. A key's sub-id is the column, or kNoColumn.
    virtual CTooltipContent GetItemTooltip(const CTooltipKey& key);
    // Runs on a worker thread, where the key's item must not be touched.
    virtual CTooltipContent ResolveItemTooltip(const CTooltipKey& key, CTooltipContent content);
    virtual int GetItemTooltipDelay(const CTooltipKey& /*key*/) { return ITooltipGetInfo::kDefaultDelay; }
    // Null when the key names no item, or one that has been removed since.
    ZoReportCtrlItem* GetTooltipItem(const CTooltipKey& key) const;

    // Both are null unless the control is created.
    ZoReportCtrlTooltip* GetMainTooltip() const { return m_mainTooltip.get(); }
    ZoReportCtrlTooltip* GetTruncationTooltip() const { return m_truncationTooltip.get(); }

    // ZoReportCtrl
    void OnInitialize() override;
    void OnUninitialize() override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnLButtonDown(const ZoPoint& point) override;
    void DestroyTooltip() override;
    void OnChange(std::uint32_t flags) override;

protected:
    // The width that a cell's whole text needs.
    virtual int GetCellTextWidth(const ZoReportCtrlItem& item, int column);

private:
    bool AllowsTooltips();

    std::unique_ptr<ZoReportCtrlTooltip> m_mainTooltip;
    std::unique_ptr<ZoReportCtrlTooltip> m_truncationTooltip;
};
