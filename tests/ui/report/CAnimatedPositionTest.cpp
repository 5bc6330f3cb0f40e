#include "ui/report/CAnimatedPosition.h"

#include "core/system/ZoCriticalSection.h"
#include "ui/report/CPositionActionRubberBand.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr float kSpeed = 12;
constexpr float kSnap = 0.1f;

// Writes its name and the phase to a log, and finishes after so many frames.
class LoggingAction : public IPositionAction
{
public:
    LoggingAction(char name, Mode mode, int frames, std::string& log)
        : IPositionAction(Kind{100}, mode), m_name(name), m_frames(frames), m_log(log)
    {
    }

    void Step1(CAnimatedPosition&, float) override { m_log += {m_name, '1'}; }
    void Step3(CAnimatedPosition&, float) override
    {
        m_log += {m_name, '3'};
        --m_frames;
    }
    bool IsFinished() const override { return m_frames <= 0; }
    std::unique_ptr<IPositionAction> Clone() const override { return std::make_unique<LoggingAction>(*this); }

private:
    char m_name;
    int m_frames;
    std::string& m_log;
};

TEST(CAnimatedPosition, ClosesAShareOfTheDistanceAndIsRetargetedOnTheWay)
{
    ZoCriticalSection lock;
    CAnimatedPosition position(&lock);
    position.MoveTo({.y = 100}, kSpeed, kSnap);
    position.Advance(10);
    EXPECT_NEAR(position.GetPosition().y, 12, 1e-6);

    position.MoveTo({.y = 212}, kSpeed, kSnap);
    position.Advance(10);
    EXPECT_NEAR(position.GetPosition().y, 36, 1e-6);

    position.MoveTo(position.GetPosition(), kSpeed, kSnap);
    EXPECT_FALSE(position.HasActions());
}

TEST(CAnimatedPosition, ALongFrameLandsAndTheNextEndsTheAction)
{
    CAnimatedPosition position;
    position.MoveTo({.x = 30, .y = 40}, kSpeed, kSnap);
    position.Advance(500);
    EXPECT_EQ(position.GetPosition(), (ZoVector3{30, 40, 0}));
    EXPECT_TRUE(position.HasActions());
    position.Advance(0);
    EXPECT_FALSE(position.HasActions());
}

TEST(CAnimatedPosition, ArrivesFarDownALongList)
{
    CAnimatedPosition position;
    position.SetPosition({.y = 18'000'000});
    position.MoveTo({.y = 18'000'101}, kSpeed, kSnap);
    for (int frame = 0; frame < 60; ++frame)
        position.Advance(16);

    EXPECT_FALSE(position.HasActions());
    EXPECT_EQ(position.GetPosition().y, 18'000'101);
}

TEST(CAnimatedPosition, ASequencePointHoldsBackAllButTheActionsThatAlwaysRun)
{
    using enum IPositionAction::Mode;
    std::string log;
    CAnimatedPosition position;
    position.AddAction(std::make_unique<LoggingAction>('s', SequencePoint, 1, log));
    position.AddAction(std::make_unique<LoggingAction>('n', Normal, 0, log));
    position.AddAction(std::make_unique<LoggingAction>('a', Always, 3, log));

    position.Advance(1);
    EXPECT_EQ(std::exchange(log, {}), "s1a1s3a3");
    position.Advance(1);
    EXPECT_EQ(log, "n1a1n3a3");
    EXPECT_EQ(position.RemoveActions(IPositionAction::Kind{100}), 1);
}

TEST(CAnimatedPosition, AClonedRubberBandMovesTheSecondVectorRelativeToItsBase)
{
    CAnimatedPosition base;
    base.SetPosition({.x = 5});
    const CPositionActionRubberBand band({.base = &base, .target = {.x = 2}, .speed = kSpeed, .onSecondVector = true});

    CAnimatedPosition position;
    position.AddAction(band.Clone());
    position.Advance(1000);
    EXPECT_EQ(position.GetSecondVector().x, 7);
    EXPECT_EQ(position.GetPosition().x, 0);
    EXPECT_EQ(position.RemoveActions(IPositionAction::Kind::SecondVectorRubberBand), 1);
}
} // namespace
