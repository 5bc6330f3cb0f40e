#include "ui/controls/menu/ZoMenuWnd.h"
#include "core/containers/ZoOwnership.h"

#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "tests/ui/controls/menu/MenuFixture.h"
#include "ui/controls/ZoButton.h"
#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/ZoMenuItem.h"

#include <utility>

namespace
{
class ZoMenuWndTest : public MenuFixture
{
protected:
    ZoMenuWnd& Window() const { return *m_root.GetWindow(); }

    // Shows the root level without running the menu's loop.
    void Show(const ZoRect& anchor = ZoRect(kAnchor, ZoSize()))
    {
        m_root.ShowWindow(anchor);
        TestPump::Drain();
    }

    void ShowLongMenu()
    {
        for (int id = 0; id < 30; ++id)
            m_root.AddItem(id, ZoString::Format(L"Item %d", id));
        m_root.SetMaxHeight(200);
        Show();
    }

    int RowHeight() const { return m_root.GetItems()[0]->itemRect.Height(); }
    int LastOffset() const { return 30 * RowHeight() + 2 * 3 + 2 * 15 - 200; }
};

class ButtonSource : public IZoMenuSource
{
public:
    explicit ButtonSource(std::string& events) : m_events(events) {}
    ~ButtonSource() override { m_events += "deleted "; }

    ZoSize GetSize() override { return {120, 24}; }
    void PlaceControl(const ZoRect& rect) override { button.SetWindowPos(rect, SWP_SHOWWINDOW); }
    void OnMenuClosed() override { m_events += button.IsWindow() ? "closed-too-early " : "closed "; }
    bool IsBusy() override { return busy; }
    void Attach(ZoMenuManager&, ZoOwnership byMenu) override
    {
        m_events += byMenu == ZoOwnership::Owned ? "owned " : "lent ";
    }

    ZoWndPtr CreateControl(const ZoWndPtr& parent) override
    {
        m_events += "created ";
        button.Create(parent, L"Source");
        return &button;
    }

    ZoButton button;
    bool busy = false;

private:
    std::string& m_events;
};

TEST_F(ZoMenuWndTest, IsAsWideAsItsAnchorAndDropsOuterSeparators)
{
    m_root.AddSeparator();
    m_root.AddItem(1, L"One");
    m_root.AddSeparator();
    Show({200, 150, 500, 170});

    EXPECT_EQ(m_root.GetItems().GetCount(), 1);
    EXPECT_EQ(Window().GetWindowRect(), ZoRect(200, 170, 500, 170 + RowHeight() + 6));
    EXPECT_TRUE(m_root.HitTest({200, 170}));
    EXPECT_FALSE(m_root.HitTest({500, 170}));
    EXPECT_FALSE(Window().HasScrollBands());
}

TEST_F(ZoMenuWndTest, ARestingCursorSelectsNothing)
{
    m_root.AddItem(1, L"One");
    TestMouse::MoveToScreen(kAnchor + ZoPoint(20, 10));
    Show();
    Window().OnMouseMove({20, 10});
    EXPECT_EQ(HotText(), L"(none)");
    TestMouse::MoveToScreen(kAnchor + ZoPoint(21, 10));
    EXPECT_EQ(HotText(), L"One");
}

TEST_F(ZoMenuWndTest, ScrollsByItsBands)
{
    ShowLongMenu();
    EXPECT_EQ(Window().GetWindowRect().Height(), 200);
    const TestPicture atTop = TestPicture::Of(Window());

    TestMouse::MoveTo(Window(), {20, 195});
    EXPECT_TRUE(TestPump::Until([&] { return Window().GetScrollOffset() == LastOffset(); }));
    const ZoRect changed = TestPicture::Of(Window()).GetDifference(atTop);
    EXPECT_TRUE(!changed.IsEmpty() && changed.top >= 15 && changed.bottom <= 185);

    TestMouse::Click(Window(), {20, 5});
    EXPECT_EQ(Window().GetScrollOffset(), 0);

    m_root.SetMaxHeight(-1);
    m_root.ShowWindow({});
    EXPECT_EQ(m_root.GetScrollItem() != nullptr, Window().HasScrollBands());
}

TEST_F(ZoMenuWndTest, ABandGivesTheScrollItemItsStepAsCommandId)
{
    ShowLongMenu();
    for (const auto& [y, rows] : {std::pair(5, -2), {195, 2}})
    {
        const ZoMenuItem* item = Window().HitTestItem(Window().ClientToScreen({20, y}));
        ASSERT_EQ(item, m_root.GetScrollItem()) << y;
        EXPECT_EQ(item->commandId, rows * RowHeight()) << y;
    }
}

TEST_F(ZoMenuWndTest, ScrollsByWheelAndKeys)
{
    ShowLongMenu();
    const int threeLines = 3 * (RowHeight() - 4);
    TestMouse::Wheel(Window(), {20, 100}, -2);
    EXPECT_EQ(Window().GetScrollOffset(), 2 * threeLines);
    Window().OnMouseWheel(1, {20, 100});
    EXPECT_EQ(Window().GetScrollOffset(), threeLines);

    TestKeyboard::Press(VK_END);
    EXPECT_EQ(HotText(), L"Item 29");
    EXPECT_EQ(Window().GetScrollOffset(), LastOffset() - 3);
}

TEST_F(ZoMenuWndTest, OnlyAnItemWithATooltipTextShowsOne)
{
    m_root.AddItem(1, L"Plain");
    m_root.InsertItem(1, 2, L"Explained", 0, 0, {}, L"What it does");
    Show();

    MoveToItem(m_root, 0);
    TestPump::For(400);
    EXPECT_FALSE(Window().GetTooltipWnd().IsShown());

    MoveToItem(m_root, 1);
    ASSERT_TRUE(TestPump::Until([&] { return Window().GetTooltipWnd().IsShown(); }));
    EXPECT_EQ(Window().GetTooltipWnd().GetFetchedText(), L"What it does");
}

TEST_F(ZoMenuWndTest, HighlightsOnlySelectableItemsAndRepaintsInParts)
{
    m_root.AddItem(1, L"Enabled");
    m_root.AddItem(2, L"Disabled", ZO_MENU_DISABLED);
    Show();
    const TestPicture plain = TestPicture::Of(Window());

    MoveToItem(m_root, 0);
    EXPECT_EQ(TestPicture::Of(Window()).GetDifference(plain), m_root.GetItems()[0]->itemRect.Deflated(3, 0));
    MoveToItem(m_root, 1);
    EXPECT_TRUE(TestPicture::Of(Window()).GetDifference(plain).IsEmpty());
    Window().InvalidateRect({10, 10, 40, 30});
    EXPECT_TRUE(TestPicture::Of(Window()).GetDifference(plain).IsEmpty());

    TestKeyboard::Press(VK_MENU);
    EXPECT_FALSE(TestPicture::Of(Window()).GetDifference(plain).IsEmpty());
}

TEST_F(ZoMenuWndTest, WithoutASkinOnlyTheColoursPaint)
{
    TestHost::Withhold(StandInService::Skin);
    m_manager->LoadSkin();
    m_root.AddItem(1, L"Item");
    Show();
    MoveToItem(m_root, 0);

    const TestPicture picture = TestPicture::Of(Window());
    const ZoRect item = m_root.GetItems()[0]->itemRect;
    EXPECT_EQ(picture.At({0, 0}), HostColor(Palette::MenuFrame));
    EXPECT_EQ(picture.At({item.left + 4, item.Center().y}), HostColor(Palette::MenuHighlight));
    EXPECT_EQ(picture.At({item.left + 4, item.bottom + 1}), HostColor(Palette::MenuBack));
}

TEST_F(ZoMenuWndTest, ASourcesControlIsDrawnClickedAndDestroyed)
{
    std::string events;
    ButtonSource source(events);
    Record(source.button, {ZO_NOTIFY_CLICK});
    m_root.AddSourceItem(&source, ZoOwnership::Borrowed);
    ShowLongMenu();

    const TestPicture shown = TestPicture::Of(source.button);
    EXPECT_EQ(shown.GetSize().Height(), 24 + 4);
    EXPECT_LT(shown.Count(shown.At({10, 5})), shown.GetSize().Width() * shown.GetSize().Height());

    TestMouse::Click(source.button);
    EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 1);
    m_manager->Dismiss();
    EXPECT_EQ(events, "lent created closed ");
}

TEST_F(ZoMenuWndTest, OwnedSourcesAreDeletedShownOrNot)
{
    std::string shown;
    std::string hidden;
    m_root.AddSourceItem(new ButtonSource(shown), ZoOwnership::Owned);
    m_root.AddSubmenu(L"Never opened")->AddSourceItem(new ButtonSource(hidden), ZoOwnership::Owned);
    Show();
    m_manager->Dismiss();
    EXPECT_EQ(shown, "owned created closed deleted ");
    EXPECT_EQ(hidden, "owned deleted ");
}

TEST_F(ZoMenuWndTest, ABusySourceHoldsTheMenuStill)
{
    std::string events;
    ButtonSource source(events);
    m_root.AddItem(1, L"One");
    m_root.AddSourceItem(&source, ZoOwnership::Borrowed);
    Show();
    const ZoWndPtr window(&Window());

    source.busy = true;
    MoveToItem(m_root, 0);
    EXPECT_EQ(HotText(), L"(none)");
    Host().SetFocus();
    EXPECT_TRUE(window.IsAlive());

    source.busy = false;
    EXPECT_TRUE(TestPump::Until([&] { return !window; }));
    m_manager.reset();
}
} // namespace
