#include "ui/controls/CScrollbarHelper.h"

#include "ui/controls/ScrollbarPlacement.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace
{
void ApplyAxis(ZoScrollbar& bar, const CScrollbarHelper::Axis& axis, const ZoRect& ownerRect)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nPos = axis.position;
    if (axis.range >= 1)
    {
        const std::int64_t maximum = std::int64_t{axis.range} + axis.page;
        info.nMax = static_cast<int>(std::min<std::int64_t>(maximum, std::numeric_limits<int>::max()));
        info.nPage = static_cast<UINT>(axis.page);
    }

    bar.SetMode(axis.mode);
    bar.SetLineStep(axis.line);
    bar.SetOwnerRect(ownerRect);
    bar.SetScrollInfo(&info);
}

int GetRoomFor(const ZoScrollbar& bar)
{
    return bar.GetMode() == ZoScrollbarMode::Never ? 0 : bar.GetThickness();
}

void PlaceOrHide(const ZoWndPtr& window, const ZoRect& rect)
{
    if (window)
        window->SetWindowPos(rect,
                             SWP_NOACTIVATE | (rect.IsEmpty() ? SWP_HIDEWINDOW : SWP_SHOWWINDOW | ZoWndPos::kTop));
}
} // namespace

bool CScrollbarHelper::Create(ZoControlWnd& owner)
{
    if (IsCreated())
        return false;

    m_vertical = CreateBar(owner, ScrollOrientation::Vertical);
    m_horizontal = CreateBar(owner, ScrollOrientation::Horizontal);

    auto corner = std::make_unique<ZoScrollbarStumpWnd>(m_skin);
    corner->Create(&owner);
    m_corner = owner.AddOwnedControl(std::move(corner));
    return true;
}

ZoTypedWndPtr<ZoScrollbar> CScrollbarHelper::CreateBar(ZoControlWnd& owner, ScrollOrientation orientation) const
{
    auto bar = std::make_unique<ZoScrollbar>(m_skin);
    bar->Create(&owner, &owner, orientation);
    return owner.AddOwnedControl(std::move(bar));
}

void CScrollbarHelper::SetScrollInfo(ZoControlWnd& owner, const Axis& horizontal, const Axis& vertical,
                                     VerticalStep step)
{
    if (!owner.IsWindow())
        return;

    Create(owner);
    m_vertical->SetPageSteps(step == VerticalStep::Pages);
    ApplyAxis(*m_vertical, vertical, owner.GetClientRect());
    ApplyAxis(*m_horizontal, horizontal, owner.GetClientRect());
}

void CScrollbarHelper::Layout(CLayoutHelper& layout)
{
    if (!IsCreated())
        return;

    const ScrollbarPlacement placement =
        ScrollbarPlacement::Calculate(layout.remaining, GetRoomFor(*m_vertical), GetRoomFor(*m_horizontal));
    layout.remaining = placement.content;
    Place(placement.vertical, placement.horizontal, placement.corner);
}

void CScrollbarHelper::Place(const ZoRect& vertical, const ZoRect& horizontal, const ZoRect& corner)
{
    PlaceOrHide(m_horizontal, horizontal);
    PlaceOrHide(m_vertical, vertical);
    PlaceOrHide(m_corner, corner);
}
