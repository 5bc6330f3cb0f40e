#include "ui/window/ZoControlsWndFixedSizeLayout.h"

#include "ui/window/ZoLayoutWnd.h"

#include <algorithm>

ZoControlsWndFixedSizeLayout::ZoControlsWndFixedSizeLayout(ZoLayoutWnd& owner, int contentWidth) : m_owner(&owner)
{
    owner.InitLayoutHelper(*this, contentWidth);
}

ZoControlsWndFixedSizeLayout::~ZoControlsWndFixedSizeLayout()
{
    if (!m_owner)
        return;

    // The gap after the last control is not part of the content.
    const int usedHeight =
        (remaining.top - ZoLayoutWnd::GetStandardGap() - full.top) + (full.bottom - remaining.bottom);
    const ZoSize ideal = m_owner->GetStoredIdealSize();
    m_owner->SetIdealSize({ideal.cx, std::max(ideal.Height(), 0) + usedHeight});
}
