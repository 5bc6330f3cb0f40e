#include "ui/report/CPositionActionRubberBand.h"

#include "ui/report/CAnimatedPosition.h"

namespace
{
constexpr double kMsPerSecond = 1000.0;
}

CPositionActionRubberBand::CPositionActionRubberBand(const Settings& settings)
    : IPositionAction(settings.onSecondVector ? Kind::SecondVectorRubberBand : Kind::RubberBand, Mode::Normal),
      m_settings(settings)
{
}

void CPositionActionRubberBand::Retarget(ZoVector3 target, float speed)
{
    m_settings.base = nullptr;
    m_settings.target = target;
    m_settings.speed = speed;
}

void CPositionActionRubberBand::Step2(CAnimatedPosition& owner, float elapsedMs)
{
    const ZoVector3 value = m_settings.onSecondVector ? owner.GetSecondVector() : owner.GetPosition();
    const ZoVector3 goal = m_settings.base ? m_settings.target + m_settings.base->GetPosition() : m_settings.target;

    double fraction = elapsedMs * m_settings.speed / kMsPerSecond;
    if (m_settings.snapDistance > 0 && (goal - value).GetLength() <= m_settings.snapDistance)
    {
        fraction = 1;
        m_finished = m_settings.finishOnSnap;
    }

    const ZoVector3 moved = fraction >= 1 ? goal : value + (goal - value) * fraction;
    if (m_settings.onSecondVector)
        owner.SetSecondVector(moved);
    else
        owner.SetPosition(moved);
}

std::unique_ptr<IPositionAction> CPositionActionRubberBand::Clone() const
{
    return std::make_unique<CPositionActionRubberBand>(m_settings);
}
