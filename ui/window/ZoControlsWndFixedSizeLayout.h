#pragma once

#include "ui/window/CLayoutHelper.h"
#include "ui/window/ZoWndPtr.h"

class ZoLayoutWnd;

// The layout in which a fixed-size dialog places its controls once, at a given width and with no limit in height.
// When it goes out of scope, the height that the controls took is added to the dialog's ideal height.
class ZoControlsWndFixedSizeLayout : public CLayoutHelper
{
public:
    ZoControlsWndFixedSizeLayout(ZoLayoutWnd& owner, int contentWidth);
    ~ZoControlsWndFixedSizeLayout() override;

    ZoControlsWndFixedSizeLayout(const ZoControlsWndFixedSizeLayout&) = delete;
    ZoControlsWndFixedSizeLayout& operator=(const ZoControlsWndFixedSizeLayout&) = delete;

private:
    ZoTypedWndPtr<ZoLayoutWnd> m_owner;
};
