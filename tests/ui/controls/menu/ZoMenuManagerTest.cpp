/*
 * Runs whole menus through ZoMenuManager::Track and checks the choice it returns. Since Track
 * blocks, each user action is queued in m_script beforehand and runs inside the menu's message
 * loop, while checks on the result follow after Track. Build fills the root level with an enabled,
 * a disabled and a submenu item, a separator and a last item. A choice of kNoMenuCommand means the
 * menu closed without one, and cancelled tells a forced end, such as quitting, from a dismissal by
 * the user.
 */
#include "ui/controls/menu/ZoMenuManager.h"

#include "tests/ui/controls/menu/MenuFixture.h"
#include "ui/controls/ZoButton.h"
#include "ui/window/ZoWndMessages.h"

namespace
{
enum Command
{
    kNew = 1,
    kLocked,
    kRecent,
    kFirst,
    kSecond,
    kQuit,
};

// The rows of the root level.
enum Row
{
    kNewRow,
    kLockedRow,
    kRecentRow,
    kSeparatorRow,
    // An item that a test adds itself comes right after this row, at kQuitRow + 1.
    kQuitRow,
};

class ZoMenuManagerTest : public MenuFixture
{
protected:
    ZoMenu& Build()
    {
        m_root.AddItem(kNew, L"New");
        m_root.AddItem(kLocked, L"Locked", ZO_MENU_DISABLED);
        IZoMenu* recent = m_root.AddSubmenu(L"Recent", kRecent, /*isCommand=*/false);
        recent->AddItem(kFirst, L"First");
        recent->AddItem(kSecond, L"Second");
        m_root.AddSeparator();
        m_root.AddItem(kQuit, L"E&xit");
        return Level(recent);
    }

    void TearDown() override
    {
        // Deletes the levels too, so m_root and m_recent must not be used after this. It does no
        // harm if a test has already reset the manager.
        m_manager.reset();
        EXPECT_EQ(::FindWindowW(kMenuWindowClass, nullptr), nullptr);
        MenuFixture::TearDown();
    }

    // Calls Build while the fixture is constructed, which works because m_root belongs to the base
    // class and exists by then.
    ZoMenu& m_recent = Build();
};

TEST_F(ZoMenuManagerTest, ChosenByMouseAndTheFocusReturnsToTheControl)
{
    ZoButton& button = Place(Host().CreateButton(L"Focus"), {0, 0, 50, 20});
    button.SetFocus();
    // Clicks on a disabled item and on a separator choose nothing and leave the menu open, or the
    // later steps could not run.
    m_script.Then([&] { ClickItem(m_root, kLockedRow); })
        .Then([&] { ClickItem(m_root, kSeparatorRow); })
        .Then([&] { ClickItem(m_root, kRecentRow); })
        .When([&] { return IsOpen(m_recent); }, [&] { ClickItem(m_recent, 1); });

    const ZoMenuManager::TrackResult result = Track();
    EXPECT_EQ(result.choice.commandId, kSecond);
    EXPECT_EQ(result.choice.fullPath, L"Recent\\Second");
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(button.HasFocus(false, true));
}

TEST_F(ZoMenuManagerTest, ChosenByArrows)
{
    // With nothing hot yet, Up starts at the last item, and Down then wraps round to the first.
    ThenPress(VK_UP, L"E&xit");
    ThenPress(VK_DOWN, L"New");
    ThenPress(VK_NEXT, L"E&xit");
    ThenPress(VK_PRIOR, L"New");
    ThenPress(VK_END, L"E&xit");
    ThenPress(VK_HOME, L"New");
    // Passes over the disabled item between New and Recent.
    ThenPress(VK_DOWN, L"Recent");
    ThenPress(VK_RIGHT, L"First");
    ThenPress(VK_LEFT, L"Recent");
    m_script.Then([&] { EXPECT_FALSE(IsOpen(m_recent)); });
    // Recent is not a command, so Return opens it instead of choosing it.
    ThenPress(VK_RETURN, L"First");
    ThenPress(VK_DOWN, L"Second");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, kSecond);
}

TEST_F(ZoMenuManagerTest, ChosenByMnemonic)
{
    ThenPress(VK_MENU);
    // An item without an ampersand answers to its first letter. A disabled one becomes hot but is
    // not chosen.
    ThenPress('L', L"Locked");
    ThenPress('R', L"First");
    // Only one item of the submenu answers to S, so the key chooses it without Return.
    ThenPress('S');
    EXPECT_EQ(Track().choice.commandId, kSecond);
}

TEST_F(ZoMenuManagerTest, ASharedMnemonicOnlyMoves)
{
    m_root.AddItem(99, L"E&xport");
    // Exit and Export both answer to X, so the key goes round between them and chooses neither.
    ThenPress(VK_MENU);
    ThenPress('X', L"E&xit");
    ThenPress('X', L"E&xport");
    ThenPress('X', L"E&xit");
    ThenPress(VK_ESCAPE);
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
}

TEST_F(ZoMenuManagerTest, TypingFindsItemsUntilAPause)
{
    m_root.AddItem(99, L"Empty");
    ZoTimer pause;
    ThenPress('E', L"E&xit");
    // The letters add up to "EM", which no longer fits Exit. The N after it makes "EMN", which
    // fits nothing, so the hot item stays.
    ThenPress('M', L"Empty");
    ThenPress('N', L"Empty");
    // After more than two seconds the typed letters are forgotten, and N alone finds New.
    m_script.Then([&] { pause.Start(); }).When([&] { return pause.GetElapsedMs() > 2000; }, [] {});
    ThenPress('N', L"New");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, kNew);
}

TEST_F(ZoMenuManagerTest, EscapeClosesOneLevelAndLeftOpensANewOne)
{
    ThenPress(VK_DOWN);
    ThenPress(VK_DOWN);
    ThenPress(VK_LEFT, L"First");
    ThenPress(VK_ESCAPE, L"Recent");
    ThenPress(VK_ESCAPE);
    const ZoMenuManager::TrackResult result = Track();
    EXPECT_EQ(result.choice.commandId, kNoMenuCommand);
    EXPECT_FALSE(result.cancelled);
}

TEST_F(ZoMenuManagerTest, ArrowsAreMirroredAtTheScreensEdge)
{
    ThenPress(VK_DOWN);
    ThenPress(VK_DOWN);
    ThenPress(VK_RIGHT, L"First");
    // There is no room on the right, so the submenu lies to the left of its parent. From then on
    // Right goes back to the parent and Left goes into the submenu.
    m_script.Then([&] { EXPECT_EQ(m_recent.GetDirection(), MenuDirection::Left); });
    ThenPress(VK_RIGHT, L"Recent");
    ThenPress(VK_LEFT, L"First");
    ThenPress(VK_RETURN);
    EXPECT_EQ(m_manager->Track(ZoPoint(::GetSystemMetrics(SM_CXSCREEN) - 5, 100)).choice.commandId, kFirst);
}

TEST_F(ZoMenuManagerTest, RightChoosesOnlyAfterAPause)
{
    // The first press comes as the menu opens. Were it to choose, the script would be left with its step.
    ZoTimer pause;
    // Called while Track is still opening the root level, which puts the first key press at the
    // earliest moment possible.
    m_onFill = [&](const ZoMenuInfoEx&) {
        m_manager->HoverItem(m_root.GetItems()[kNewRow], {});
        m_manager->OnKeyDown(VK_RIGHT);
        pause.Start();
    };
    m_script.When([&] { return pause.GetElapsedMs() > 510; }, [] { TestKeyboard::Press(VK_RIGHT); });
    EXPECT_EQ(Track().choice.commandId, kNew);
}

TEST_F(ZoMenuManagerTest, RestingOpensAndLeavingClosesASubmenu)
{
    m_script.Then([&] { MoveToItem(m_root, kRecentRow); })
        .When([&] { return IsOpen(m_recent); },
              [&] {
                  // The parent item stays hot while the mouse has only opened the submenu.
                  EXPECT_EQ(HotText(), L"Recent");
                  EXPECT_EQ(CenterOf(m_recent, 0).y, CenterOf(m_root, kRecentRow).y);
                  MoveToItem(m_root, kNewRow);
              })
        .When([&] { return !IsOpen(m_recent); },
              [&] {
                  EXPECT_EQ(HotText(), L"New");
                  // One pixel below the window's top edge there is no item, so nothing is hot and
                  // Return has nothing to choose.
                  TestMouse::MoveTo(*m_root.GetWindow(), {20, 1});
              })
        .Then([&] { EXPECT_EQ(HotText(), L"(none)"); });
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
}

TEST_F(ZoMenuManagerTest, TypingGoesToTheSubmenuThatReplacedAnother)
{
    IZoMenu* other = m_root.AddSubmenu(L"Other");
    other->AddItem(98, L"Alpha");
    other->AddItem(99, L"Beta");
    // The second click closes Recent and opens Other in its place. B must then be looked up in
    // Other, where it finds Beta.
    m_script.Then([&] { ClickItem(m_root, kRecentRow); }).Then([&] { ClickItem(m_root, kQuitRow + 1); });
    ThenPress('B', L"Beta");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, 99);
}

TEST_F(ZoMenuManagerTest, ADoubleClickChoosesASubmenuThatIsACommand)
{
    m_root.AddSubmenu(L"Both", 99, /*isCommand=*/true)->AddItem(98, L"Inner");
    // The first double click is on a submenu that is no command, so it must not end the menu. The
    // second one chooses the submenu item itself, not the item inside it.
    m_script.Then([&] { ClickItem(m_root, kRecentRow, 2); }).Then([&] { ClickItem(m_root, kQuitRow + 1, 2); });
    EXPECT_EQ(Track().choice.commandId, 99);
}

TEST_F(ZoMenuManagerTest, AClickOutsideDismissesAndStillArrives)
{
    ZoButton& button = Place(Host().CreateButton(L"Outside"), {0, 0, 50, 20});
    Record(button, {ZO_NOTIFY_CLICK});
    m_script.Then([&] { TestMouse::Click(button); });
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
    // The click may reach the button only after Track has returned, hence the wait.
    EXPECT_TRUE(TestPump::Until([&] { return CountOf(ZO_NOTIFY_CLICK) == 1; }));
}

TEST_F(ZoMenuManagerTest, LosingTheFocusDismisses)
{
    m_script.Then([&] { ClickItem(m_root, kRecentRow); }).Then([&] { Host().SetFocus(); });
    const ZoMenuManager::TrackResult result = Track();
    EXPECT_EQ(result.choice.commandId, kNoMenuCommand);
    EXPECT_FALSE(result.cancelled);
}

TEST_F(ZoMenuManagerTest, CanStayOpenWithoutTheFocusWhileTheCursorIsOverIt)
{
    // Losing the focus must not close the menu while the cursor is over it. It closes when the
    // cursor leaves in the last step.
    m_script.Then([&] { MoveToItem(m_root, kNewRow); }).Then([&] { Host().SetFocus(); }).Then(TestMouse::MoveAway);
    EXPECT_EQ(
        m_manager->Track(ZoRect(kAnchor, ZoSize()), ZoMenuManager::FocusLoss::KeepsOpenWhileOver).choice.commandId,
        kNoMenuCommand);
}

TEST_F(ZoMenuManagerTest, AMenuOpenedFromAMenuLeavesItOpen)
{
    int innerChoice = 0;
    m_root.AddItem(99, L"More", ZO_MENU_KEEP_OPEN);
    m_onInvoked = [&](ZoMenuItem&) {
        ZoMenuManager inner;
        inner.CreateMenu(m_root.GetWindow())->AddItem(55, L"Inner");
        // A second message loop inside the callback of the first. The script goes on in it, so the
        // next Down and Return go to the inner menu and those after them to the outer one.
        innerChoice = inner.Track(kAnchor + ZoPoint(200, 0)).choice.commandId;
    };
    ThenPress(VK_UP, L"More");
    ThenPress(VK_RETURN);
    ThenPress(VK_DOWN);
    ThenPress(VK_RETURN);
    ThenPress(VK_DOWN, L"New");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, kNew);
    EXPECT_EQ(innerChoice, 55);
}

TEST_F(ZoMenuManagerTest, AKeepOpenItemReportsEachTimeAndMayDismiss)
{
    int invoked = 0;
    m_root.AddItem(99, L"Toggle", ZO_MENU_KEEP_OPEN);
    m_onInvoked = [&](ZoMenuItem& item) {
        EXPECT_EQ(item.commandId, 99);
        // Dismissing from inside the callback is allowed and ends Track without a choice, although
        // the item was invoked.
        if (++invoked == 3)
            m_manager->Dismiss();
    };
    ThenPress(VK_UP);
    ThenPress(VK_RETURN, L"Toggle");
    ThenPress(VK_RETURN, L"Toggle");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
    EXPECT_EQ(invoked, 3);
}

TEST_F(ZoMenuManagerTest, LevelsAreFilledOnceAndCannotBeDismissedMeanwhile)
{
    std::vector<ZoString> asked;
    m_root.AddSubmenu(L"Lazy");
    m_onFill = [&](const ZoMenuInfoEx& info) {
        asked.push_back(info.fullPath);
        // Has no effect while a level is being filled, so the menu still opens.
        m_manager->Dismiss();
        if (info.itemText == L"Lazy")
        {
            info.menu->AddSeparator();
            info.menu->AddItem(99, L"Late");
        }
    };
    ThenPress(VK_UP);
    ThenPress(VK_RIGHT, L"Late");
    ThenPress(VK_ESCAPE);
    // Opens the same level a second time. It keeps its items, so the list below has one entry for
    // the root, with an empty path, and one for Lazy.
    ThenPress(VK_RIGHT, L"Late");
    ThenPress(VK_RETURN);
    EXPECT_EQ(Track().choice.commandId, 99);
    EXPECT_EQ(asked, (std::vector<ZoString>{L"", L"Lazy"}));
}

TEST_F(ZoMenuManagerTest, AnEmptySubmenuShowsAPlaceholder)
{
    m_root.AddSubmenu(L"Nothing");
    ThenPress(VK_UP);
    ThenPress(VK_RIGHT, L"n/a");
    // The placeholder can be hot but not chosen, so the menu stays open until it is dismissed.
    ThenPress(VK_RETURN, L"n/a");
    m_script.Then([&] { m_manager->Dismiss(); });
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
}

TEST_F(ZoMenuManagerTest, AnEmptyMenuIsNotShown)
{
    ZoMenuManager empty;
    empty.CreateMenu(&Host());
    // No script is queued, so Track has to return by itself.
    EXPECT_EQ(empty.Track(kAnchor).choice.commandId, kNoMenuCommand);
}

TEST_F(ZoMenuManagerTest, OpeningASubmenuMayDeleteTheManager)
{
    m_onFill = [&](const ZoMenuInfoEx& info) {
        // The manager goes while its own Track is still running further up the stack. Track must
        // then return without touching it and report a cancelled menu.
        if (info.commandId == kRecent)
            m_manager.reset();
    };
    ThenPress('R');
    const ZoMenuManager::TrackResult result = Track();
    EXPECT_EQ(result.choice.commandId, kNoMenuCommand);
    EXPECT_TRUE(result.cancelled);
}

TEST_F(ZoMenuManagerTest, QuittingCancels)
{
    m_script.Then([] { ::PostQuitMessage(0); });
    const ZoMenuManager::TrackResult result = Track();
    EXPECT_EQ(result.choice.commandId, kNoMenuCommand);
    EXPECT_TRUE(result.cancelled);

    MSG message;
    // Track leaves the quit message for the loops outside it. Taking it out here keeps it from
    // ending the message loop of a later test.
    EXPECT_TRUE(::PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(ZoMenuManagerTest, SurvivesTheLossOfItsOwner)
{
    // Whether the menu learns of it through the focus is up to the system.
    m_script.Then([&] { ClickItem(m_root, kRecentRow); }).Then([&] {
        Host().Destroy();
        // The key and the dismissal come after the owner window is gone, and the manager has to
        // cope with both.
        m_manager->OnKeyDown(VK_RIGHT);
        m_manager->Dismiss();
    });
    EXPECT_EQ(Track().choice.commandId, kNoMenuCommand);
}
} // namespace
