#include "core/host/HostServices.h"
#include "core/host/api/IMainThreadMessageManagerCallback.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace
{
struct Receiver final : IMainThreadMessageManagerCallback
{
    ~Receiver() { GetHostMainThreadMessages()->Unregister(this); }

    bool OnMessage(int, std::int64_t param) override
    {
        received.push_back(param);
        if (onMessage)
            onMessage();
        return true;
    }

    void Post(std::int64_t param) { GetHostMainThreadMessages()->PostMessage(this, 1, param); }

    std::vector<std::int64_t> received;
    std::function<void()> onMessage;
};

void PumpUntilReceived(const Receiver& receiver, std::size_t count)
{
    for (MSG message; receiver.received.size() < count;)
        ASSERT_TRUE(GetHostMessagePump().PumpMessage(message));
}
} // namespace

TEST(MainThreadMessages, AWorkersPostsWakeTheLoopAndArriveInOrder)
{
    std::vector<std::int64_t> values(500);
    std::iota(values.begin(), values.end(), 0);
    Receiver receiver;
    const std::jthread worker(
        [&] { std::ranges::for_each(values, [&](std::int64_t value) { receiver.Post(value); }); });
    PumpUntilReceived(receiver, values.size());
    EXPECT_EQ(receiver.received, values);
}

TEST(MainThreadMessages, UnregisteringInsideADeliveryDropsOnlyThatCallbacksMessages)
{
    Receiver leaving;
    Receiver staying;
    leaving.onMessage = [&] { GetHostMainThreadMessages()->Unregister(&leaving); };
    staying.Post(1);
    leaving.Post(2);
    leaving.Post(3);

    EXPECT_TRUE(GetHostMainThreadMessages()->DispatchPending(&leaving));
    EXPECT_THAT(staying.received, testing::IsEmpty());
    PumpUntilReceived(staying, 1);
    EXPECT_THAT(leaving.received, testing::ElementsAre(2));
}
