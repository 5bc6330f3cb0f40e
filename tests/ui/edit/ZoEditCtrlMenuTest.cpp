/*
 * Checks what the menus of the edit control offer and what a choice does to the text. The first
 * tests build the context menu without opening it: BuiltMenu has the control fill a menu, turns
 * the items into one line to compare, and runs a command by its label. The later tests open real
 * menus, which block the call that opens them, so a ModalScript with the key presses has to be set
 * up first. The last one deletes the control while its menu is open and afterwards looks only at a
 * window pointer.
 */
#include "tests/ui/edit/EditFixture.h"
#include "tests/ui/edit/TestSpellChecker.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
// The context menu of a control as it would open, without showing it.
class BuiltMenu
{
public:
    explicit BuiltMenu(ZoEditCtrl& edit, ZoPoint point = {-1, -1}) : m_edit(edit)
    {
        edit.BuildContextMenu(m_root, ZoEditCtrlPosition(edit, point, kHitExact));
    }

    // The labels without their shortcuts: '-' for a separator, '*' when checked and in brackets when disabled.
    std::wstring Describe() const
    {
        std::wstring description;
        for (const ZoMenuItem* item : m_root.GetItems())
        {
            // The string that GetLabel returns lives until the end of this declaration, long
            // enough for label to copy its characters.
            std::wstring label = item->HasFlag(ZO_MENU_SEPARATOR) ? L"-" : GetLabel(*item).c_str();
            if (item->HasFlag(ZO_MENU_CHECKED))
                label += L'*';
            description += item->HasFlag(ZO_MENU_DISABLED) ? L"(" + label + L") " : label + L" ";
        }
        return description;
    }

    bool Choose(const wchar_t* label) { return Choose(m_root, label); }

private:
    static ZoString GetLabel(const ZoMenuItem& item) { return item.text.BeforeFirstOf(L"\t", ZoIfNoneFound::Whole); }

    // A match ends the search of its own level even when the command is not handled; a false from
    // a submenu lets the level above go on.
    bool Choose(ZoMenu& level, const wchar_t* label)
    {
        for (const ZoMenuItem* item : level.GetItems())
        {
            if (GetLabel(*item) == label)
            {
                // The command may delete the control, so the answer is asked whether it is gone
                // before its value is read. A deleted control counts as not handled.
                const ZoSurvived<bool> handled = m_edit.ExecuteMenuCommand(ZoMenuManager::FillInfo(level, item));
                return !handled.IsGone() && handled.Value();
            }
            if (item->submenu && Choose(*item->submenu, label))
                return true;
        }
        return false;
    }

    ZoEditCtrl& m_edit;
    ZoMenuManager m_manager;
    // Members are initialized in the order of their declaration, so m_manager has to stand before
    // this reference to the menu that it creates.
    ZoMenu& m_root = static_cast<ZoMenu&>(*m_manager.CreateMenu(nullptr));
};

class ZoEditCtrlMenuTest : public EditFixture
{
protected:
    // The key's second character arrives before the key has gone up.
    static void HoldKey(ZoEditCtrl& edit, wchar_t letter)
    {
        edit.OnChar(letter, 1, 0);
        edit.OnChar(letter, 1, 0);
    }
};
} // namespace

TEST_F(ZoEditCtrlMenuTest, OffersWhatTheOptionsAllow)
{
    ASSERT_TRUE(ZoSetClipboardText(L"x"));
    const std::pair<ZoEditCtrlOptions, const wchar_t*> cases[] = {
        {{}, L"Cut Copy Paste Delete - (Undo) (Redo) - Select All "},
        {{.password = true}, L"(Cut) (Copy) Paste Delete - (Undo) (Redo) - Select All "},
        {{.richFormatting = true}, L"Design View HTML View* - Cut Copy Paste Delete - (Undo) (Redo) - Select All "},
        {{.designView = true, .richFormatting = true, .readOnly = ZoEditReadOnly::Selectable},
         L"Design View* HTML View - (Cut) Copy (Paste) (Delete) - (Undo) (Redo) - Select All "},
        {{.designView = true, .richFormatting = true},
         L"Bold* Italic Underline - Small Medium Large Color - Design View* HTML View - Cut Copy Paste Delete - "
         L"(Undo) (Redo) - Select All "},
    };
    for (const auto& [options, description] : cases)
    {
        ZoEditCtrl& edit = AddEdit(L"<b>ab</b>", options);
        // Offsets count the markup too: the tag takes 0 to 2, so 3 to 4 is the bold 'a', which is
        // why design view expects Bold to be checked.
        edit.GetSelection().Set(ZoEditCtrlPosition(edit, 0, 3), ZoEditCtrlPosition(edit, 0, 4));
        EXPECT_EQ(BuiltMenu(edit).Describe(), description);
    }
}

TEST_F(ZoEditCtrlMenuTest, RunsTheChosenCommandAndLeavesTheControlEditing)
{
    // The order matters: Cut leaves "a" on the clipboard, and Paste then replaces the selected "a"
    // with it, which gives "ab" again. Red and Blue are not on the top level, so Choose finds them
    // in a submenu.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Cut", L"b"},
        {L"Paste", L"ab"},
        {L"Delete", L"b"},
        {L"Underline", L"<u>a</u>b"},
        {L"Small", L"<font size=\"75%\">a</font>b"},
        {L"Red", L"<font color=\"FF0000\">a</font>b"},
        {L"Blue", L"<font color=\"0000FF\">a</font>b"},
    };
    for (const auto& [label, markup] : cases)
    {
        ZoEditCtrl& edit = AddEdit(L"ab", {.designView = true, .richFormatting = true});
        edit.GetSelection().Set(edit.GetDocumentStart(), ZoEditCtrlPosition(edit, 0, 1));
        EXPECT_TRUE(BuiltMenu(edit).Choose(label));
        EXPECT_EQ(TextOf(edit), markup) << label;
        EXPECT_TRUE(edit.IsEditing());
    }
}

TEST_F(ZoEditCtrlMenuTest, SwitchingTheViewMovesTheCaretOutOfATag)
{
    ZoEditCtrl& edit = AddEdit(L"a<b>b</b>", {.richFormatting = true});
    // Offset 2 is between '<' and 'b' of the opening tag, a place that design view does not have.
    // The typed x has to land between the two letters, not in the tag.
    edit.GetSelection().MoveTo(ZoEditCtrlPosition(edit, 0, 2), ZoSelectionEnds::Both);
    BuiltMenu(edit).Choose(L"Design View");
    TestKeyboard::Type(L"x");
    EXPECT_STREQ(edit.GetText().c_str(), L"axb");
}

TEST_F(ZoEditCtrlMenuTest, ReplacesOrLearnsAMisspelledWord)
{
    ZoEditCtrl& edit = AddEdit(L"godo new");
    edit.SetSpellChecker(std::make_unique<TestSpellChecker>());
    TestPump::Drain();
    EXPECT_THAT(BuiltMenu(edit, PointOn(edit, 1)).Describe(),
                testing::StartsWith(L"good text - Add 'godo' To Dictionary - (Cut)"));

    EXPECT_TRUE(BuiltMenu(edit, PointOn(edit, 1)).Choose(L"good"));
    EXPECT_EQ(TextOf(edit), L"good new");
    EXPECT_EQ(SelectionOf(edit), L"good");

    // The replacement changed the text, so the pending work has to run again before the menu can
    // know about "new".
    TestPump::Drain();
    EXPECT_TRUE(BuiltMenu(edit, PointOn(edit, 6)).Choose(L"Add 'new' To Dictionary"));
    TestPump::Drain();
    EXPECT_THAT(BuiltMenu(edit, PointOn(edit, 6)).Describe(), testing::StartsWith(L"Cut"));
}

TEST_F(ZoEditCtrlMenuTest, ARightClickRunsTheMenuWithoutEndingEditing)
{
    ZoEditCtrl& edit = AddEdit(L"some <i>italic</i> text", {.designView = true, .richFormatting = true});
    edit.SetFocus();
    // Offsets 8 to 14 are the word "italic" without its tags. One press of Down then reaches Bold,
    // the first item in design view.
    edit.GetSelection().Set(ZoEditCtrlPosition(edit, 0, 14), ZoEditCtrlPosition(edit, 0, 8));

    ModalScript script;
    script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_DOWN); }).Then([] {
        TestPicture::OfScreen(kHostRect).SaveScreenshot(L"edit-menu");
        TestKeyboard::Press(VK_RETURN);
    });
    TestMouse::RightClick(edit, {150, 10});

    EXPECT_EQ(TextOf(edit), L"some <i><b>italic</b></i> text");
    EXPECT_THAT(TakeCodes(), testing::ElementsAre(ZO_NOTIFY_EDIT_CHANGED));
    EXPECT_TRUE(edit.HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true));
}

TEST_F(ZoEditCtrlMenuTest, HoldingALetterOffersItsAccents)
{
    ZoEditCtrl& edit = AddEdit();
    edit.SetFocus();
    {
        ModalScript script;
        script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_DOWN); })
            .Then([] { TestKeyboard::Press(VK_DOWN); })
            .Then([] {
                TestPicture::OfScreen(kHostRect).SaveScreenshot(L"edit-accents");
                TestKeyboard::Press(VK_RETURN);
            });
        HoldKey(edit, L'e');
    }
    {
        ModalScript script;
        // Escape keeps the letter that opened the menu: the held key adds one 'a', not two.
        script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_ESCAPE); });
        HoldKey(edit, L'a');
    }
    // No script waits here, as neither key is to open a menu. The expected text has one x but two
    // digits: a held letter without accents does not repeat, a digit does.
    HoldKey(edit, L'x');
    HoldKey(edit, L'1');
    EXPECT_EQ(TextOf(edit), L"\u00E9ax11");

    edit.Options().readOnly = ZoEditReadOnly::Selectable;
    HoldKey(edit, L'e');
    EXPECT_EQ(TextOf(edit), L"\u00E9ax11");
}

TEST_F(ZoEditCtrlMenuTest, TheControlMayBeDeletedWhileOneOfItsMenusIsOpen)
{
    const std::function<void(ZoEditCtrl&)> openers[] = {
        [](ZoEditCtrl& edit) {
            TestMouse::RightClick(edit, {150, 10});
        },
        [](ZoEditCtrl& edit) { HoldKey(edit, L'e'); },
        [](ZoEditCtrl&) { TestKeyboard::Press(VK_DOWN); },
    };
    for (const auto& open : openers)
    {
        ZoEditCtrl& edit = AddEdit(L"text", {.searchMenuButton = true});
        const ZoWndPtr alive(&edit);
        edit.SetFocus();

        ModalScript script;
        script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_DOWN); }).Then([&] {
            // Enter then arrives at a menu whose control is gone, and the code that opened it
            // returns into a deleted object's call. From here on, edit must not be used.
            Host().RemoveControl(alive);
            TestKeyboard::Press(VK_RETURN);
        });
        open(edit);
        EXPECT_FALSE(alive);
    }
}
