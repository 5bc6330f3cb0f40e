#include "ui/report/CAnimatedPosition.h"

#include "core/system/ZoCriticalSection.h"
#include "ui/report/CPositionActionRubberBand.h"

#include <algorithm>
#include <cmath>

namespace
{
bool IsSamePlace(ZoVector3 a, ZoVector3 b)
{
    constexpr double kTolerance = 0.0001;
    return std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)}) <= kTolerance;
}
} // namespace

ZoVector3 CAnimatedPosition::GetPosition() const
{
    const ZoAutoLock lock(m_lock);
    return m_position;
}

void CAnimatedPosition::SetPosition(ZoVector3 position)
{
    const ZoAutoLock lock(m_lock);
    m_position = position;
}

ZoVector3 CAnimatedPosition::GetSecondVector() const
{
    const ZoAutoLock lock(m_lock);
    return m_secondVector;
}

void CAnimatedPosition::SetSecondVector(ZoVector3 value)
{
    const ZoAutoLock lock(m_lock);
    m_secondVector = value;
}

void CAnimatedPosition::MoveTo(ZoVector3 target, float speed, float snapDistance)
{
    const ZoAutoLock lock(m_lock);
    if (IsSamePlace(target, m_position))
    {
        RemoveActions(IPositionAction::Kind::RubberBand);
        return;
    }

    for (IPositionAction* action : m_actions)
    {
        if (action->GetKind() == IPositionAction::Kind::RubberBand)
        {
            static_cast<CPositionActionRubberBand*>(action)->Retarget(target, speed);
            return;
        }
    }

    const CPositionActionRubberBand::Settings settings{.target = target, .speed = speed, .snapDistance = snapDistance};
    m_actions.InsertAt(0, std::make_unique<CPositionActionRubberBand>(settings));
}

void CAnimatedPosition::Advance(float elapsedMs)
{
    const ZoAutoLock lock(m_lock);
    const int sequencePoint = FindSequencePoint();
    const auto runs = [&](int index) {
        return index <= sequencePoint || m_actions[index]->GetMode() == IPositionAction::Mode::Always;
    };

    for (const auto phase : {&IPositionAction::Step1, &IPositionAction::Step2, &IPositionAction::Step3})
    {
        for (int index = 0; index < m_actions.GetCount(); ++index)
        {
            if (runs(index))
                (m_actions[index]->*phase)(*this, elapsedMs);
        }
    }

    for (int index = m_actions.GetCount() - 1; index >= 0; --index)
    {
        if (runs(index) && m_actions[index]->IsFinished())
            m_actions.RemoveAt(index);
    }
}

void CAnimatedPosition::AddAction(std::unique_ptr<IPositionAction> action)
{
    const ZoAutoLock lock(m_lock);
    m_actions.Add(std::move(action));
}

bool CAnimatedPosition::HasActions() const
{
    const ZoAutoLock lock(m_lock);
    return !m_actions.IsEmpty();
}

int CAnimatedPosition::RemoveActions(IPositionAction::Kind kind)
{
    const ZoAutoLock lock(m_lock);
    const int countBefore = m_actions.GetCount();
    for (int index = countBefore - 1; index >= 0; --index)
    {
        if (m_actions[index]->GetKind() == kind)
            m_actions.RemoveAt(index);
    }
    return countBefore - m_actions.GetCount();
}

void CAnimatedPosition::ClearActions()
{
    const ZoAutoLock lock(m_lock);
    m_actions.RemoveAll();
}

// The index of the first sequence point, or the action count when there is none.
int CAnimatedPosition::FindSequencePoint() const
{
    int index = 0;
    while (index < m_actions.GetCount() && m_actions[index]->GetMode() != IPositionAction::Mode::SequencePoint)
        ++index;
    return index;
}
