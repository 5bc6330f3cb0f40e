#include "ui/report/ZoReportCtrlMainTooltip.h"

#include "ui/report/ZoTooltipReportCtrl.h"

// The window would stop its worker too, but only after Resolve has ceased to be this class's.
ZoReportCtrlMainTooltip::~ZoReportCtrlMainTooltip()
{
    GetWindow().StopWorker();
}

bool ZoReportCtrlMainTooltip::GetInfo(const CTooltipKey& key, ZoString& text, ZoOwnedPtr<IZoImage>& object, bool& async)
{
    ZoTooltipReportCtrl& owner = GetOwner();
    const ZoReportCtrlItem* item = owner.GetTooltipItem(key);
    if (owner.GetTruncatedTextRect(item, GetColumn(key)) && owner.GetItemText(item, GetColumn(key)).Find(L'\n') >= 0)
        return false;
    return owner.GetItemTooltip(key, text, object, async);
}

bool ZoReportCtrlMainTooltip::Resolve(const CTooltipKey& key, ZoString& text, ZoOwnedPtr<IZoImage>& object)
{
    return GetOwner().ResolveItemTooltip(key, text, object);
}
