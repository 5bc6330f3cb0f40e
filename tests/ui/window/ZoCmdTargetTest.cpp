#include "ui/window/ZoCmdTarget.h"

#include "tests/support/window/TestPump.h"
#include "ui/window/ZoWndQueries.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class RecordingTarget : public ZoCmdTarget
{
public:
    std::vector<UINT> commands;
    std::vector<UINT> ticks;
    std::function<void()> onFirstCommand;

    void OnCommand(const ZoCmd& command) override
    {
        EXPECT_EQ(::GetCurrentThreadId(), ::GetWindowThreadProcessId(GetHandle(), nullptr));
        commands.push_back(command.id);
        if (onFirstCommand)
            std::exchange(onFirstCommand, nullptr)();
    }
    void OnTimer(UINT id) override { ticks.push_back(id); }

    void Post(std::initializer_list<UINT> ids)
    {
        for (const UINT id : ids)
            EXPECT_TRUE(PostCommand(id, 0, 0, 0));
    }
};

// Leaves 1 alone, drops 2 and runs the rest.
class Filter : public IZoCmdTarget::IPumpFilter
{
    bool Accept(const ZoCmd& command) override { return command.id != 1; }
    bool ShouldRun(const ZoCmd& command) override { return command.id != 2; }
};

void OnAnotherThread(const std::function<void()>& work)
{
    std::thread(work).join();
}

TEST(ZoCmdTargetTest, RunsCommandsInOrderOnItsOwnThread)
{
    RecordingTarget target;
    target.onFirstCommand = [&] { target.Post({3}); };
    OnAnotherThread([&] {
        target.Post({1, 2});
        target.PumpCommands(nullptr);
    });
    EXPECT_THAT(target.commands, IsEmpty());

    TestPump::Drain();
    target.SendCommand(4, 0, 0, 0);
    EXPECT_THAT(target.commands, ElementsAre(1, 2, 3, 4));
}

TEST(ZoCmdTargetTest, AFilterLeavesDropsAndRuns)
{
    RecordingTarget target;
    Filter filter;
    target.Post({1, 2, 3});
    target.PumpCommands(&filter);
    EXPECT_THAT(target.commands, ElementsAre(3));

    target.Post({2, 4});
    OnAnotherThread([&] { target.PumpCommands(&filter); });
    target.PumpCommands(nullptr);
    EXPECT_THAT(target.commands, ElementsAre(3, 1, 4));
}

TEST(ZoCmdTargetTest, TimerRequestsFromOtherThreadsKeepTheirOrder)
{
    RecordingTarget target;
    OnAnotherThread([&] {
        target.SetTimer(1, 0);
        target.KillTimer(1);
        target.KillTimer(2);
        target.SetTimer(2, 0);
    });
    ASSERT_TRUE(TestPump::Until([&] { return target.ticks.size() >= 2; }));
    EXPECT_THAT(target.ticks, testing::Each(2));

    // The owner's own request comes after the queued one, and runs no ordinary command.
    target.Post({7});
    OnAnotherThread([&] { target.SetTimer(3, 1000); });
    EXPECT_TRUE(target.KillTimer(3));
    EXPECT_THAT(target.commands, IsEmpty());
}

TEST(ZoCmdTargetTest, TheEventInterfacePumpsOrTicks)
{
    RecordingTarget target;
    IZoCmdTargetEvents& events = target;
    target.Post({1});
    events.OnTimer(5);
    events.OnTimer(ZoCmdTarget::kPumpTimerId);
    EXPECT_THAT(target.ticks, ElementsAre(5));
    EXPECT_THAT(target.commands, ElementsAre(1));
}

TEST(ZoCmdTargetTest, ACommandMayDeleteTheTarget)
{
    auto target = std::make_unique<RecordingTarget>();
    const ZoString className = ZoGetWindowClassName(target->GetHandle());
    target->onFirstCommand = [&] { target.reset(); };
    target->Post({1, 2});
    TestPump::Drain();

    WNDCLASSW windowClass;
    EXPECT_FALSE(target);
    EXPECT_FALSE(::GetClassInfoW(::GetModuleHandleW(nullptr), className.c_str(), &windowClass));
}

TEST(ZoCmdTargetTest, IsFoundOnlyThroughItsOwnWindow)
{
    RecordingTarget first;
    RecordingTarget second;
    EXPECT_TRUE(
        ZoGetWindowClassName(first.GetHandle()).View().starts_with(L"Quorvane Command Target Window Class - 0x"));
    EXPECT_EQ(ZoCmdTarget::FromHandle(first.GetHandle()), &first);
    EXPECT_EQ(ZoCmdTarget::FromHandle(::GetDesktopWindow()), nullptr);

    ::SetWindowLongPtrW(second.GetHandle(), GWLP_USERDATA, ::GetWindowLongPtrW(first.GetHandle(), GWLP_USERDATA));
    EXPECT_EQ(ZoCmdTarget::FromHandle(second.GetHandle()), nullptr);
}

TEST(ZoCmdTargetTest, DoesNothingWithoutItsWindowUntilItIsMadeAgain)
{
    RecordingTarget target;
    ::DestroyWindow(target.GetHandle());
    EXPECT_FALSE(target.PostCommand(1, 0, 0, 0));
    EXPECT_FALSE(target.SetTimer(1, 1));

    ASSERT_TRUE(target.Create());
    target.Post({2});
    TestPump::Drain();
    EXPECT_THAT(target.commands, ElementsAre(2));
}

} // namespace
