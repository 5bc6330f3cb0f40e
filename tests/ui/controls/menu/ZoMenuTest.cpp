#include "ui/controls/menu/ZoMenu.h"
#include "core/containers/ZoOwnership.h"

#include "tests/support/TestHost.h"
#include "ui/controls/menu/MenuItemText.h"
#include "ui/controls/menu/MenuLayout.h"
#include "ui/controls/menu/ZoMenuManager.h"

#include <gtest/gtest.h>

namespace
{
// The display texts, with each submenu in brackets.
ZoString Describe(const ZoMenu& level)
{
    ZoStringArray texts;
    for (const ZoMenuItem* item : level.GetItems())
        texts.Add(item->submenu ? item->displayText + L"[" + Describe(*item->submenu) + L"]" : item->displayText);
    return texts.Join(L"|");
}

class ZoMenuTest : public testing::Test
{
protected:
    ZoMenuManager m_manager;
    ZoMenu& m_root = *m_manager.NewMenu(nullptr);
};

TEST_F(ZoMenuTest, InsertionClampsAndSeparatorsDoNotDouble)
{
    EXPECT_EQ(m_root.AddItem(1, L"b"), 0);
    EXPECT_EQ(m_root.InsertItem(-3, 2, L"a"), 0);
    EXPECT_EQ(m_root.InsertItem(99, 3, L"c"), 2);
    m_root.AddSeparator();
    m_root.AddSeparator();
    m_root.AddSourceItem(nullptr, ZoOwnership::Owned);
    EXPECT_EQ(Describe(m_root), L"a|b|c|");
}

TEST_F(ZoMenuTest, PathsShareTheirSubmenus)
{
    m_root.AddItemByPath(7, L"A\\B\\C", 0, 0, {}, /*submenusAreCommands=*/true);
    for (const wchar_t* path : {L"A\\B\\D", L"A\\B\\C", L"A\\B\\C\\too deep", L"a", L""})
        m_root.AddItemByPath(8, path);

    EXPECT_EQ(Describe(m_root), L"A[B[C|D]]|a");
    EXPECT_EQ(m_root.GetItems()[0]->commandId, 7);
    EXPECT_TRUE(m_root.GetItems()[0]->HasFlag(ZO_MENU_SUBMENU_COMMAND));
}

TEST_F(ZoMenuTest, SortsInNaturalOrder)
{
    for (const wchar_t* path : {L"b\\z", L"b\\y", L"a10", L"A2"})
        m_root.AddItemByPath(1, path);
    m_root.Sort(/*recursive=*/false);
    EXPECT_EQ(Describe(m_root), L"A2|a10|b[z|y]");
    m_root.Sort(/*recursive=*/true);
    EXPECT_EQ(Describe(m_root), L"A2|a10|b[y|z]");
}

TEST_F(ZoMenuTest, MnemonicsAvoidEachOther)
{
    for (const wchar_t* text : {L"open file", L"&Open", L"Options", L"Top\tCtrl+S", L"Fish & Chips", L"t o x&"})
        m_root.AddItem(1, text);
    m_root.AssignMnemonics();
    m_root.AssignMnemonics();
    EXPECT_EQ(Describe(m_root), L"o&pen file|&Open|Op&tions|Top\tCtrl+S|&Fish & Chips|t o &x&");
}

TEST_F(ZoMenuTest, TheResultTellsTheWholeWay)
{
    auto& file = static_cast<ZoMenu&>(*m_root.AddSubmenu(L"Menu", -1, false, 3)->AddSubmenu(L"&File", -1, false, 5));
    file.AddItem(42, L"Open", 0, 7, L"second");
    ZoMenuInfoEx info = ZoMenuManager::FillInfo(file, file.GetItems()[0]);
    EXPECT_EQ(info.commandId, 42);
    EXPECT_EQ(info.fullPath, L"Menu\\&File\\Open");
    EXPECT_EQ(info.pathComponents, ZoStringArray({L"Menu", L"&File", L"Open"}));
    EXPECT_EQ(info.levelData, ZoNumberArray<std::int64_t>({3, 5, 7}));
    EXPECT_EQ(info.secondText, L"second");

    file.AddItem(43, std::wstring(2000, L'x').c_str());
    const ZoMenuInfoEx other = ZoMenuManager::FillInfo(file, file.GetItems()[1]);
    EXPECT_EQ(other.itemText.GetLength(), 2000);
    info.Assign(other);
    EXPECT_EQ(std::wstring(info.text.data()), std::wstring(1023, L'x'));
    EXPECT_EQ(info.commandId, 43);
    EXPECT_EQ(info.itemText, L"Open");

    info.Reset();
    EXPECT_TRUE(info.commandId == kNoMenuCommand && !info.menu && info.levelData.IsEmpty());
}

TEST(MenuItemTextTest, MarksShowOnlyWhenAskedFor)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* hidden;
        const wchar_t* shown;
    } cases[] = {
        {L"&Open\tCtrl+O", L"Open", L"&Open"},
        {L"&Fish & Chips", L"Fish && Chips", L"&Fish && Chips"},
        {L"Fish && Chips&", L"Fish && Chips&", L"Fish && Chips&"},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(MenuItemText::ForDrawing(test.text, /*showMnemonics=*/false).label, test.hidden);
        EXPECT_EQ(MenuItemText::ForDrawing(test.text, /*showMnemonics=*/true).label, test.shown);
    }
}

TEST_F(ZoMenuTest, LayoutIndentsAfterATitleAndAlignsShortcuts)
{
    TestHost::UseFixedWidthFont();
    m_manager.LoadSkin();
    m_root.AddItem(1, L"Cut\tCtrl+X");
    m_root.AddTitle(L"T");
    m_root.AddItem(2, L"Ten letter");
    m_root.AddSeparator();

    const MenuLayout layout(m_root.GetItems(), m_manager.GetLook(), {});
    EXPECT_EQ(layout.GetShortcutColumn(), 80 + 32 + 12);
    constexpr int kWidth = 124 + 48 + 16 + 34;
    EXPECT_EQ(layout.CalcSize(MenuScrollBands::Without, 0), ZoSize(kWidth, 3 + 19 + 29 + 19 + 10 + 3));
    EXPECT_EQ(m_root.GetItems()[1]->itemRect, ZoRect(0, 22, kWidth, 51));
    EXPECT_EQ(m_root.GetItems()[2]->textRect, ZoRect(48, 51, kWidth - 18, 70));
    EXPECT_EQ(m_root.GetItems()[3]->itemRect, ZoRect(32, 70, kWidth - 32, 80));

    EXPECT_EQ(layout.CalcSize(MenuScrollBands::With, 500).Width(), 500);
    EXPECT_EQ(m_root.GetItems()[0]->itemRect.top, 3 + 15);
}

TEST_F(ZoMenuTest, AMultiLineItemWrapsWithoutMakingOthersTaller)
{
    TestHost::UseFixedWidthFont();
    m_manager.LoadSkin();
    m_root.AddItem(1, L"a long text that goes well past forty letters in all", ZO_MENU_MULTILINE);
    m_root.AddItem(2, L"Short");

    EXPECT_LE(MenuLayout(m_root.GetItems(), m_manager.GetLook(), {}).CalcSize(MenuScrollBands::Without, 0).Width(),
              320 + 16 + 34);
    EXPECT_EQ(m_root.GetItems()[0]->itemRect.Height(), 2 * 15 + 12);
    EXPECT_EQ(m_root.GetItems()[1]->itemRect.Height(), 19);
}
} // namespace
