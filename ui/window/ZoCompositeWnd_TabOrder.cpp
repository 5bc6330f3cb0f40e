// The tab order of child controls and the Tab key.

#include "ui/window/ZoCompositeWnd.h"

#include "core/containers/ZoQSort.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <cstddef>

namespace
{
// The stop that has the focus, or else the first that holds it somewhere inside.
std::optional<int> FindCurrentStop(const ZoTypedWndPtrArray<ZoWnd>& stops, const ZoWndPtr& focus)
{
    // An exact match must be sought first, because a composite can be a stop and precede its own
    // children. With a panel at 0 and its focused edit control at 1, a search by containment alone
    // would find the panel, and Tab would return to the edit control.
    auto found = std::ranges::find_if(stops, [&](const ZoWndPtr& stop) { return stop.IsSame(focus); });
    if (found == stops.end())
    {
        found = std::ranges::find_if(stops, [](const ZoWndPtr& stop) {
            return stop->HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true);
        });
    }
    return found != stops.end() ? std::optional(static_cast<int>(found - stops.begin())) : std::nullopt;
}

int GetNextStop(std::optional<int> current, int count, bool backwards)
{
    // With no current stop, Tab enters at the first stop and Shift+Tab at the last.
    if (!current)
        return backwards ? count - 1 : 0;
    // Adding count keeps the sum from going negative: of 3 stops, backwards from 0 gives (0 + 3 -
    // 1) % 3 = 2, and forwards from 2 gives 0. The count must not be 0.
    return (*current + count + (backwards ? -1 : 1)) % count;
}
} // namespace

// Children that share an index, as they may after removals, come out in no particular order.
std::vector<const ZoCompositeWnd::CControl*> ZoCompositeWnd::GetTabOrder() const
{
    struct CCompare final : IZoQSortCompare<const CControl*>
    {
        [[nodiscard]] int Compare(const CControl* const& a, const CControl* const& b) const override
        {
            if (a->tabIndex == b->tabIndex)
                return 0;
            return a->tabIndex < b->tabIndex ? -1 : 1;
        }
    };

    // The pointers lead into m_controls, so the result must be used before that list changes.
    std::vector<const CControl*> order;
    order.reserve(m_controls.size());
    for (const CControl& record : m_controls)
        order.push_back(&record);
    ZoQSort<const CControl*, CCompare>(CCompare()).Sort(order);
    return order;
}

ZoTypedWndPtrArray<ZoWnd> ZoCompositeWnd::GetTabStops() const
{
    constexpr std::size_t kTypicalStopCount = 1024;
    ZoTypedWndPtrArray<ZoWnd> stops;
    stops.reserve(kTypicalStopCount);
    AppendTabStops(stops);
    return stops;
}

void ZoCompositeWnd::AppendTabStops(ZoTypedWndPtrArray<ZoWnd>& stops) const
{
    for (const CControl* record : GetTabOrder())
    {
        ZoWnd* const control = record->control.Get();
        if (control && control->IsTabStop())
            stops.emplace_back(control);
        // A composite's own stops follow it directly, in its own order, even when it is not a stop
        // itself.
        if (const auto* composite = ZoWndCast<ZoCompositeWnd>(control))
            composite->AppendTabStops(stops);
    }
}

bool ZoCompositeWnd::ParentHandlesTab() const
{
    if ((GetStyle() & WS_CHILD) == 0)
        return false;

    const ZoWndPtr parent = GetParent();
    const auto* composite = ZoWndCast<ZoCompositeWnd>(parent.Get());
    return composite != nullptr && composite->m_handlesTab;
}

bool ZoCompositeWnd::OnTabKey(bool shift)
{
    // A parent that handles Tab has this window's stops in its own list. Handling the key here
    // would wrap round among these children and never reach their siblings.
    if (ParentHandlesTab())
        return false;

    const ZoWndPtr focus = ZoGetFocusWnd(ZoFocusDepth::Innermost);
    // A focused control that uses Tab itself, for instance to insert one, keeps the key.
    if (!focus.IsAlive() || focus->WantsKey(VK_TAB))
        return false;

    const ZoTypedWndPtrArray<ZoWnd> stops = GetTabStops();
    if (stops.empty())
        return false;

    const std::optional<int> current = FindCurrentStop(stops, focus);
    const int next = GetNextStop(current, static_cast<int>(stops.size()), shift);
    // A single stop that already has the focus comes out as its own successor, so the key is
    // reported as unused. Without a current stop the comparison is never equal.
    if (next == current || !stops[next].IsAlive())
        return false;

    // Changing the focus can run code that deletes this window, so no member is used after it.
    stops[next]->SetFocus();
    return true;
}

ZoSurvived<bool> ZoCompositeWnd::MoveTabFocus(bool shift)
{
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return OnTabKey(shift); });
}
