#pragma once

#include <cstdint>
#include <memory>

class CAnimatedPosition;

// One way of moving a CAnimatedPosition, which owns it. A frame has three phases, and every running action completes
// a phase before any action begins the next.
class IPositionAction
{
public:
    // Actions of other classes take values of their own.
    enum class Kind : std::uint32_t
    {
        RubberBand = 8,
        SecondVectorRubberBand = 9,
    };

    enum class Mode
    {
        // Waits for the sequence points before it.
        Normal,
        // Runs in every frame.
        Always,
        // Waits like a normal action, and holds back the actions after it until it has finished.
        SequencePoint,
    };

    virtual ~IPositionAction() = default;

    virtual void Step1(CAnimatedPosition& /*owner*/, float /*elapsedMs*/) {}
    virtual void Step2(CAnimatedPosition& /*owner*/, float /*elapsedMs*/) {}
    virtual void Step3(CAnimatedPosition& /*owner*/, float /*elapsedMs*/) {}
    [[nodiscard]] virtual bool IsFinished() const { return false; }
    [[nodiscard]] virtual std::unique_ptr<IPositionAction> Clone() const = 0;

    [[nodiscard]] Kind GetKind() const { return m_kind; }
    [[nodiscard]] Mode GetMode() const { return m_mode; }

protected:
    IPositionAction(Kind kind, Mode mode) : m_kind(kind), m_mode(mode) {}

private:
    Kind m_kind;
    Mode m_mode;
};
