#include "ui/report/ZoReportCtrlMainTooltip.h"

#include "ui/report/ZoTooltipReportCtrl.h"

// The window would stop its worker too, but only after Resolve has ceased to be this class's.
ZoReportCtrlMainTooltip::~ZoReportCtrlMainTooltip()
{
    GetWindow().StopWorker();
}

CTooltipContent ZoReportCtrlMainTooltip::GetInfo(const CTooltipKey& key)
{
    ZoTooltipReportCtrl& owner = GetOwner();
    const ZoReportCtrlItem* item = owner.GetTooltipItem(key);
    if (owner.GetTruncatedTextRect(item, GetColumn(key)) && owner.GetItemText(item, GetColumn(key)).Find(L'\n') >= 0)
        return {};
    return owner.GetItemTooltip(key);
}

CTooltipContent ZoReportCtrlMainTooltip::Resolve(const CTooltipKey& key, CTooltipContent content)
{
    return GetOwner().ResolveItemTooltip(key, std::move(content));
}
