#include "ui/controls/ZoFixedSizeOkCancelPopupWnd.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoControlsWndFixedSizeLayout.h"
#include "ui/window/ZoWndDeleteProbe.h"

void ZoFixedSizeOkCancelPopupWnd::OnInitialize()
{
    const ZoWndDeleteProbe probe(this);
    ZoOkCancelPopupWnd::OnInitialize();
    if (probe.IsGone())
        return;

    ZoControlsWndFixedSizeLayout layout(*this, GetClientWidth());
    CreateControls(layout);
}

int ZoFixedSizeOkCancelPopupWnd::GetClientWidth() const
{
    constexpr int kStandardWidth = 400;
    return ZoScale(kStandardWidth);
}
