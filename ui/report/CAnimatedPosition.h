#pragma once

#include "core/containers/ZoOwnedPtrArray.h"
#include "ui/report/IPositionAction.h"
#include "ui/report/ZoVector3.h"

#include <memory>

class ZoCriticalSection;

// A position that moves under a list of actions, which it owns. It has no clock: its owner advances it frame by frame.
// Given a lock, which must outlive it, every operation holds that lock; without one it belongs to a single thread.
class CAnimatedPosition
{
public:
    explicit CAnimatedPosition(ZoCriticalSection* lock = nullptr) : m_lock(lock) {}

    [[nodiscard]] ZoVector3 GetPosition() const;
    void SetPosition(ZoVector3 position);
    // A further value, which actions may animate instead of the position.
    [[nodiscard]] ZoVector3 GetSecondVector() const;
    void SetSecondVector(ZoVector3 value);

    // Starts a rubber band towards the target, or turns the running one, which keeps its snap distance.
    void MoveTo(ZoVector3 target, float speed, float snapDistance);
    // Runs one frame and drops the actions that finished in it.
    void Advance(float elapsedMs);

    void AddAction(std::unique_ptr<IPositionAction> action);
    [[nodiscard]] bool HasActions() const;
    // Answers how many were removed.
    int RemoveActions(IPositionAction::Kind kind);
    void ClearActions();

private:
    [[nodiscard]] int FindSequencePoint() const;

    ZoCriticalSection* m_lock;
    ZoVector3 m_position;
    ZoVector3 m_secondVector;
    ZoOwnedPtrArray<IPositionAction> m_actions;
};
