/*
 * Runs timers for child controls on this window's own timers. A record maps a control and the id
 * it chose to an id from a range reserved here, and OnTimer uses it to pass a tick back to the
 * control. StopControlTimers takes records off the list and kills their timers together, which
 * keeps the two in step; MoveControlTimers starts the records it returns at another parent.
 */
#include "ui/window/ZoCompositeWnd.h"
#include "ui/window/ZoTimerId.h"

#include <algorithm>
#include <bitset>
#include <iterator>

namespace
{
// Both ends belong to the range, hence the one more.
constexpr std::size_t kControlTimerCount = ZoTimerId::kLastControlTimer - ZoTimerId::kFirstControlTimer + 1;

auto IsTimerOf(const ZoWnd& control, UINT_PTR id)
{
    // Controls choose their ids independently, so two may use the same one; only the pair of
    // control and id tells timers apart.
    return [&control, id](const auto& timer) { return timer.control.Get() == &control && timer.controlId == id; };
}

auto IsAnyTimerOf(const ZoWnd* control)
{
    return [control](const auto& timer) { return timer.control.Get() == control; };
}
} // namespace

// Stops and forgets the timers that match, and returns their records.
template <class Matches>
std::vector<ZoCompositeWnd::CControlTimer> ZoCompositeWnd::StopControlTimers(Matches matches)
{
    std::vector<CControlTimer> stopped;
    // The predicate runs over the list twice, here and in the erasure, so it must answer the same
    // both times. The copies keep the parent ids that KillTimer needs after the records are gone.
    std::ranges::copy_if(m_controlTimers, std::back_inserter(stopped), matches);
    std::erase_if(m_controlTimers, matches);
    for (const CControlTimer& timer : stopped)
        KillTimer(timer.parentId);
    return stopped;
}

void ZoCompositeWnd::SetControlTimer(ZoWnd& control, UINT_PTR id, UINT milliseconds)
{
    if (const auto running = std::ranges::find_if(m_controlTimers, IsTimerOf(control, id));
        running != m_controlTimers.end())
    {
        // A running timer keeps its parent id, so setting it again takes no second one.
        SetTimer(running->parentId, milliseconds);
        return;
    }

    // The ids of controls that went away without a word are free again.
    StopControlTimers([](const CControlTimer& timer) { return !timer.control.IsAlive(); });

    // With all ids taken, no timer is recorded or started.
    if (const std::optional<UINT_PTR> parentId = FindFreeTimerId())
    {
        m_controlTimers.push_back(
            {.control = &control, .parentId = *parentId, .controlId = id, .elapse = milliseconds});
        SetTimer(*parentId, milliseconds);
    }
}

std::optional<UINT_PTR> ZoCompositeWnd::FindFreeTimerId() const
{
    std::bitset<kControlTimerCount> taken;
    // Each recorded id must lie in the reserved range, or set() would throw. The lowest gap is
    // reused first: with slots 0 and 2 taken, the result is the first id plus 1.
    for (const CControlTimer& timer : m_controlTimers)
        taken.set(timer.parentId - ZoTimerId::kFirstControlTimer);

    for (std::size_t slot = 0; slot < taken.size(); ++slot)
    {
        if (!taken[slot])
            return ZoTimerId::kFirstControlTimer + slot;
    }
    return std::nullopt;
}

bool ZoCompositeWnd::KillControlTimer(ZoWnd& control, UINT_PTR id)
{
    return !StopControlTimers(IsTimerOf(control, id)).empty();
}

void ZoCompositeWnd::KillControlTimers(const ZoWnd* control)
{
    // The pointer is only compared, not dereferenced.
    StopControlTimers(IsAnyTimerOf(control));
}

void ZoCompositeWnd::KillAllControlTimers()
{
    StopControlTimers([](const CControlTimer&) { return true; });
}

void ZoCompositeWnd::MoveControlTimers(ZoWnd& control, ZoByValue<ZoWndPtr> newParentCopy)
{
    const ZoReceivedCopy newParentReceived(newParentCopy);
    const ZoWndPtr& newParent = newParentReceived.Value();
    if (!newParent || newParent.Get() == this)
        return;

    // The new parent picks an id of its own for each timer, and the wait starts over. The loop
    // runs over a returned list, so changes to m_controlTimers do not disturb it.
    for (const CControlTimer& timer : StopControlTimers(IsAnyTimerOf(&control)))
        newParent->SetControlTimer(control, timer.controlId, timer.elapse);
}

void ZoCompositeWnd::OnTimer(UINT_PTR id)
{
    // This window's own timers must use ids outside the range, or their ticks would be looked up
    // as control timers.
    if (id >= ZoTimerId::kFirstControlTimer && id <= ZoTimerId::kLastControlTimer)
        OnControlTimer(id);
    else
        ZoLayoutWnd::OnTimer(id);
}

void ZoCompositeWnd::OnControlTimer(UINT_PTR parentId)
{
    if (const auto timer = std::ranges::find(m_controlTimers, parentId, &CControlTimer::parentId);
        timer != m_controlTimers.end())
    {
        if (timer->control.IsAlive())
        {
            // The control may set or kill timers, or cause this window to be deleted, so neither
            // the iterator nor a member is used after the call.
            timer->control->OnTimer(timer->controlId);
            return;
        }
        m_controlTimers.erase(timer);
    }

    // Reached when the control is dead or no record is left, as when a tick was already queued
    // while its timer was stopped. Without this, a timer with no control would go on ticking.
    if (IsWindow())
        KillTimer(parentId);
}
