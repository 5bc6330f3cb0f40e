#include "ui/report/ZoListEditWnd.h"

#include "tests/support/Printers.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/edit/ZoComboBox.h"
#include "ui/report/ZoColumnReportCtrl.h"
#include "ui/window/ZoWndMessages.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

ZoString ListValue(const wchar_t* entries)
{
    return ZoString(L"(4:ZoLD)(1:1)(1:1)") + entries;
}

bool IsMenuOpen()
{
    return ::FindWindowW(kMenuWindowClass, nullptr) != nullptr;
}

class ZoListEditWndTest : public WindowFixture
{
protected:
    static constexpr ZoRect kRect{20, 20, 240, 200};

    ZoListEditWndTest()
    {
        Record(*m_editor, {ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EXECUTE, ZO_NOTIFY_CANCEL, ZO_NOTIFY_KILLFOCUS});
    }

    ZoListEditWnd& Editor() { return *m_editor; }
    ZoColumnReportCtrl& List() { return *m_editor->GetList(); }
    bool IsEditorDeleted() const { return !m_editor; }
    void DeleteEditor() { Host().RemoveControl(m_editor); }

    void SetValue(const wchar_t* entries, const ZoStringArray& choices = {})
    {
        Editor().SetValue(ListValue(entries), &choices);
        TestPump::Drain();
    }

    // A checked row ends in '+' and a mixed one in '?'.
    std::wstring Rows()
    {
        std::wstring rows;
        for (const ZoReportCtrlItem& row : List().GetItems(ReportWalk::WholeTree))
        {
            rows += (rows.empty() ? L"" : L" ") + std::wstring(row.GetText().View());
            if (row.GetCheck() != ReportCheck::Unchecked)
                rows += row.GetCheck() == ReportCheck::Checked ? L'+' : L'?';
        }
        return rows;
    }

    void ClickCheckBox(int row)
    {
        TestMouse::Click(List(), List().GetItemAtPosition(row)->GetPartRects(List()).checkBox.Center());
    }

    void ClickComboBoxArrow()
    {
        const ZoComboBox& comboBox = *Editor().GetComboBox();
        TestMouse::Click(comboBox, comboBox.GetClientRect().BottomRight() - ZoPoint(8, 8));
    }

private:
    ZoTypedWndPtr<ZoListEditWnd> m_editor = &AddControl<ZoListEditWnd>(kRect);
};

TEST_F(ZoListEditWndTest, AValueIsEditedAndReadBack)
{
    SetValue(L"(4:rock)(1:1)(4:Folk)(1:2)(3:Odd)(1:9)", {L"Track 10", L"Rock", L"Track 2"});
    EXPECT_EQ(Rows(), L"rock+ Folk? Odd Track 2 Track 10");
    TestPicture::Of(Editor()).SaveScreenshot(L"list-editor-before");

    ClickCheckBox(0);
    ClickCheckBox(1);
    TestKeyboard::Press(VK_END);
    TestKeyboard::Press(VK_SPACE);
    TestMouse::Click(*Editor().GetComboBox());
    TestKeyboard::Type(L" Blues");
    TestKeyboard::Press(VK_RETURN);
    TestPicture::Of(Editor()).SaveScreenshot(L"list-editor-after");

    EXPECT_EQ(Rows(), L"rock Folk+ Odd Track 2 Track 10+ Blues+");
    EXPECT_EQ(Editor().GetValue(),
              ListValue(L"(4:rock)(1:0)(4:Folk)(1:1)(3:Odd)(1:9)(7:Track 2)(1:0)(8:Track 10)(1:1)(5:Blues)(1:1)"));
    EXPECT_EQ(Editor().GetComboBox()->GetText(), L"");
    EXPECT_EQ(TakeCodes(), std::vector<UINT>(4, ZO_NOTIFY_EDIT_CHANGED));
}

TEST_F(ZoListEditWndTest, ARowStandsForItsOwnEntryAmongNamelessOnesAndNamesakes)
{
    SetValue(L"(0:)(1:2)(1:a)(1:0)(1:A)(1:0)");
    ClickCheckBox(1);
    EXPECT_EQ(Rows(), L"a A+");
    EXPECT_EQ(Editor().GetValue(), ListValue(L"(0:)(1:2)(1:a)(1:0)(1:A)(1:1)"));
}

TEST_F(ZoListEditWndTest, RefillsOneTranslatedColumnAndKeepsItsChoices)
{
    TestHost::AddTranslation(L"Name", L"Nom");
    SetValue(L"(4:Rock)(1:1)", {L"Jazz"});
    Editor().SetValue(L"no list value", nullptr);
    TestPump::Drain();

    EXPECT_EQ(Rows(), L"Jazz");
    ASSERT_EQ(List().GetHeader()->GetColumnCount(), 1);
    EXPECT_EQ(List().GetHeader()->GetColumn(0)->name, L"Nom");
    EXPECT_GT(List().GetHeader()->GetTotalWidth(), kRect.Width() - 30);
    EXPECT_EQ(List().GetHorzScrollRange(), 0);
}

TEST_F(ZoListEditWndTest, ChoicesThatAreTooManyToMergeCanStillBeShownAndChecked)
{
    ZoStringArray choices;
    for (int number = 1001; number > 0; --number)
        choices.Add(ZoString::Format(L"c%d", number));
    SetValue(L"(2:C2)(1:2)(2:c2)(1:1)(5:Other)(1:1)", choices);
    EXPECT_EQ(Rows(), L"C2? c2+ Other+");

    Editor().SetDisplayMode(ZoListEditWnd::DisplayMode::Choices);
    EXPECT_EQ(List().GetRoot().GetChildCount(), 1001);
    EXPECT_TRUE(Rows().starts_with(L"c1 c2? c3 "));

    ClickCheckBox(1);
    ClickCheckBox(2);
    EXPECT_EQ(Editor().GetValue(), ListValue(L"(2:C2)(1:1)(2:c2)(1:1)(5:Other)(1:1)(2:c3)(1:1)"));
}

TEST_F(ZoListEditWndTest, AChoiceIsPickedFromTheComboBox)
{
    SetValue(L"", {L"R&B", L"Jazz"});
    {
        ModalScript script;
        script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_DOWN); })
            .Then([] { TestKeyboard::Press(VK_DOWN); })
            .Then([] {
                TestPicture::OfScreen(kHostRect).SaveScreenshot(L"list-editor-choices");
                TestKeyboard::Press(VK_RETURN);
            });
        ClickComboBoxArrow();
    }
    TestKeyboard::Press(VK_RETURN);
    EXPECT_EQ(Rows(), L"Jazz R&B+");
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EDIT_CHANGED));

    ModalScript script;
    script.When(IsMenuOpen, [] { TestKeyboard::Press(VK_DOWN); }).Then([&] {
        DeleteEditor();
        TestKeyboard::Press(VK_RETURN);
    });
    ClickComboBoxArrow();
    EXPECT_TRUE(IsEditorDeleted());
}

TEST_F(ZoListEditWndTest, ReportsEnterEscapeAndTheFocusLeavingItAsAWhole)
{
    SetValue(L"(4:Rock)(1:1)");
    Editor().SetFocus();
    TestKeyboard::Press(VK_RETURN);
    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EXECUTE, ZO_NOTIFY_CANCEL));

    TestMouse::Click(List());
    EXPECT_THAT(TakeCodes(), IsEmpty());
    TestKeyboard::Press(VK_RETURN);
    TestKeyboard::Press(VK_ESCAPE);
    AddControl<ZoEditCtrl>({300, 20, 400, 45}).SetFocus();
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_EXECUTE, ZO_NOTIFY_CANCEL, ZO_NOTIFY_KILLFOCUS));
}

TEST_F(ZoListEditWndTest, TheOwnerMayDeleteItWhenTheValueChanges)
{
    SetValue(L"(4:Rock)(1:1)");
    OnNotification(Editor(), ZO_NOTIFY_EDIT_CHANGED, [&] { DeleteEditor(); });
    ClickCheckBox(0);
    EXPECT_TRUE(IsEditorDeleted());
}
} // namespace
