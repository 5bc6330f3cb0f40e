#include "ui/window/ZoCallbackWnd.h"

#include "tests/ui/window/SpyWnd.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class Owner : public RootControl
{
public:
    void OnPlain() { Note("plain"); }
    void OnEvent(ZoCallbackEvent& event) { Note("data " + std::to_string(event.data)); }
    LRESULT OnMessage(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
};

class ZoCallbackWndTest : public testing::Test
{
protected:
    Owner m_owner;
    SpyControl& m_source = AddSpy(m_owner);
};
} // namespace

TEST_F(ZoCallbackWndTest, CallsTheHandlersOfACodeInOrder)
{
    Owner::AddScrollCallback(m_source, m_owner, &Owner::OnEvent);
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnEvent);
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_SCROLL, &Owner::OnPlain);

    m_source.FireCallback(ZO_NOTIFY_SCROLL, 42);
    m_source.FireCallback(ZO_NOTIFY_CANCEL);

    EXPECT_THAT(m_owner.TakeEvents(), ElementsAre("data 42", "plain"));
}

TEST_F(ZoCallbackWndTest, ReachesAHandlerThatIsAddedOnTheWay)
{
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnPlain);
    m_owner.When("plain", [&] { Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnEvent); });

    m_source.FireCallback(ZO_NOTIFY_CLICK);

    EXPECT_THAT(m_owner.TakeEvents(), ElementsAre("plain", "data 0"));
}

TEST_F(ZoCallbackWndTest, StopsWhenAHandlerDeletesTheSource)
{
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnPlain);
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnEvent);
    m_owner.When("plain", [&] { m_owner.RemoveControl(&m_source); });

    m_source.FireCallback(ZO_NOTIFY_CLICK);

    EXPECT_THAT(m_owner.TakeEvents(), ElementsAre("plain"));
}

TEST_F(ZoCallbackWndTest, SkipsTargetsThatAreDestroyedOrDeleted)
{
    Owner destroyed;
    auto deleted = std::make_unique<Owner>();
    for (Owner* target : {&destroyed, deleted.get(), &m_owner})
        Owner::AddCallback(m_source, *target, ZO_NOTIFY_CLICK, &Owner::OnPlain);
    destroyed.Destroy();
    destroyed.TakeEvents();
    deleted.reset();

    m_source.FireCallback(ZO_NOTIFY_CLICK);

    EXPECT_THAT(destroyed.TakeEvents(), IsEmpty());
    EXPECT_THAT(m_owner.TakeEvents(), ElementsAre("plain"));
}

TEST_F(ZoCallbackWndTest, AMessageIsConsumedWithTheLastHandlersResult)
{
    constexpr UINT kMessage = WM_APP;
    LRESULT result = -1;
    EXPECT_FALSE(m_source.DispatchMessageCallbacks(kMessage, 2, 3, result));
    EXPECT_EQ(result, -1);

    Owner::AddMessageCallback(m_source, m_owner, kMessage, [](Owner&, WPARAM, LPARAM) { return LRESULT{99}; });
    Owner::AddMessageCallback(m_source, m_owner, kMessage, &Owner::OnMessage);
    Owner::AddCallback(m_source, m_owner, kMessage + 1, &Owner::OnPlain);

    EXPECT_TRUE(m_source.DispatchMessageCallbacks(kMessage, 2, 3, result));
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(m_source.DispatchMessageCallbacks(kMessage + 1, 2, 3, result));
}

TEST_F(ZoCallbackWndTest, FireAnswersWhetherTheSourceSurvivedItsHandlers)
{
    Owner::AddCallback(m_source, m_owner, ZO_NOTIFY_CLICK, &Owner::OnPlain);
    EXPECT_EQ(m_source.Fire(ZO_NOTIFY_CLICK), ZoFate::Alive);

    m_owner.When("plain", [&] { m_owner.RemoveControl(&m_source); });
    EXPECT_EQ(m_source.Fire(ZO_NOTIFY_CLICK), ZoFate::Gone);
}

TEST_F(ZoCallbackWndTest, AMessageWhoseHandlerDeletesTheSourceStillHandsOnItsResult)
{
    constexpr UINT kMessage = WM_APP;
    LRESULT result = 0;
    const ZoSurvived<bool> unknown = m_source.OfferMessage(kMessage, 0, 0, result);
    ASSERT_FALSE(unknown.IsGone());
    EXPECT_FALSE(unknown.Value());

    Owner::AddMessageCallback(m_source, m_owner, kMessage, [&source = m_source](Owner& owner, WPARAM, LPARAM) {
        owner.RemoveControl(&source);
        return LRESULT{7};
    });
    EXPECT_TRUE(m_source.OfferMessage(kMessage, 0, 0, result).IsGone());
    EXPECT_EQ(result, 7);
}
