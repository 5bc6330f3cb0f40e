#pragma once

#include "ui/report/IPositionAction.h"
#include "ui/report/ZoVector3.h"

// Pulls an animated value towards a target by a fixed share of the remaining distance, so that it starts fast and
// settles softly.
class CPositionActionRubberBand : public IPositionAction
{
public:
    struct Settings
    {
        // When set, the target is relative to this position, which must outlive the action.
        const CAnimatedPosition* base = nullptr;
        ZoVector3 target = {};
        // The share of the remaining distance that is closed in one second.
        float speed = 0;
        // Within this distance the value jumps to the target.
        float snapDistance = 0;
        bool finishOnSnap = true;
        bool onSecondVector = false;
    };

    explicit CPositionActionRubberBand(const Settings& settings);

    // Heads for an absolute target from wherever the value is now.
    void Retarget(ZoVector3 target, float speed);

    void Step2(CAnimatedPosition& owner, float elapsedMs) override;
    [[nodiscard]] bool IsFinished() const override { return m_finished; }
    [[nodiscard]] std::unique_ptr<IPositionAction> Clone() const override;

private:
    Settings m_settings;
    bool m_finished = false;
};
