#include "ui/report/CUniversalEditCtrl.h"

#include "tests/support/window/WindowFixture.h"
#include "ui/controls/ZoCheckbox.h"
#include "ui/edit/ZoComboBox.h"
#include "ui/report/ZoColumnReportCtrl.h"
#include "ui/report/ZoListEditWnd.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the chosen values of a combo box; it has no list to show.
class ChoiceHolder : public IComboBoxDropDown
{
public:
    ZoStringArray values;
    ZoStringArray choices;

    void GetValues(ZoStringArray& out) const override { out.Append(values); }

    void SetValues(const ZoStringArray& newValues, const ZoStringArray* newChoices, int) override
    {
        values = newValues;
        if (newChoices)
            choices = *newChoices;
    }

    void RunDropDown(int, const ZoRect&, bool& stop, bool) override { stop = true; }
    void CloseDropDown() override {}
};

class CUniversalEditCtrlTest : public WindowFixture, public IUniversalEditNotification
{
protected:
    static constexpr ZoRect kRect{20, 20, 260, 200};

    CUniversalEditCtrl& Editor() { return *m_editor; }

    // Shows the editor, focused, as an owner does once it has made it.
    void Show(int height = 28)
    {
        m_editor->SetNotificationTarget(this);
        m_editor->SetWindowPos({kRect.TopLeft(), ZoSize(kRect.Width(), height)}, 0);
        m_editor->SetVisible(true);
        m_editor->SetFocus();
        TestPump::Drain();
    }

    std::vector<std::string> TakeReports() { return std::exchange(m_reports, {}); }

    bool OnUniversalEditNotify(CUniversalEditCtrl& editor, UniversalEditCode code, UINT key) override
    {
        static const char* const names[] = {"move", "end", "focus lost", "changed", "other"};
        std::string report = names[code];
        if (code == UNIVERSAL_EDIT_MOVE)
            report += " " + std::to_string(key);
        if (code == UNIVERSAL_EDIT_END || code == UNIVERSAL_EDIT_MOVE)
            report += editor.GetEndReason() == UNIVERSAL_EDIT_END_CANCEL   ? " cancel"
                      : editor.GetEndReason() == UNIVERSAL_EDIT_END_ACCEPT ? " accept"
                                                                           : "";
        m_reports.push_back(report);
        return true;
    }

    std::unique_ptr<CUniversalEditCtrl> m_editor = std::make_unique<CUniversalEditCtrl>(/*handlesEnter=*/true);

private:
    std::vector<std::string> m_reports;
};

TEST_F(CUniversalEditCtrlTest, ATextBoxPassesOnTheKeysItHasNoUseFor)
{
    ASSERT_TRUE(Editor().Create(&Host(), /*password=*/false, /*validateInput=*/false));
    Editor().SetValues({L"a", L"b"});
    Show();
    EXPECT_EQ(Editor().GetValue(), L"a;b");
    EXPECT_THAT(Editor().GetValues(), ElementsAre(L"a;b"));

    TestKeyboard::Type(L"x");
    TestKeyboard::Press(VK_HOME);
    TestKeyboard::Press(VK_HOME, Modifiers::Ctrl);
    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_NEXT);
    TestKeyboard::Press(VK_RETURN, Modifiers::Ctrl);
    EXPECT_THAT(TakeReports(), ElementsAre("changed", "move 36", "move 40", "move 34", "move 13 accept"));

    TestKeyboard::Press(VK_ESCAPE);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_THAT(TakeReports(), ElementsAre("end cancel", "end accept"));
    EXPECT_EQ(Editor().GetValue(), L"x");
    EXPECT_EQ(Editor().GetFirstValue(), L"a;b");

    Host().SetFocus();
    EXPECT_THAT(TakeReports(), ElementsAre("focus lost"));
}

TEST_F(CUniversalEditCtrlTest, AMultiLineTextKeepsItsLinesAndPages)
{
    ASSERT_TRUE(Editor().CreateMultiLine(&Host()));
    Editor().SetValue(L"one");
    Show(Editor().GetIdealSize().cy);
    EXPECT_GE(Editor().GetIdealSize().cy, Host().GetTextLinesHeight(6));

    TestKeyboard::Press(VK_END);
    TestKeyboard::Press(VK_RETURN);
    TestKeyboard::Type(L"two");
    TestKeyboard::Press(VK_UP);
    TestKeyboard::Press(VK_NEXT);
    TestKeyboard::Press(VK_HOME, Modifiers::Ctrl);
    EXPECT_THAT(TakeReports(), testing::Each("changed"));
    EXPECT_EQ(Editor().GetValue(), L"one\r\ntwo");
}

TEST_F(CUniversalEditCtrlTest, ACheckBoxReadsAnyNumberButZeroAsChecked)
{
    ASSERT_TRUE(Editor().CreateCheck(&Host(), L"On"));
    Show();
    auto& checkbox = static_cast<ZoCheckbox&>(*Editor().GetChild());
    Record(checkbox, {ZO_NOTIFY_CLICK});

    Editor().SetValue(L"0");
    EXPECT_THAT(TakeCodes(), IsEmpty());
    EXPECT_EQ(Editor().GetValue(), L"0");
    Editor().SetValue(L"2");
    EXPECT_THAT(TakeCodes(), ElementsAre(ZO_NOTIFY_CLICK));
    EXPECT_EQ(Editor().GetValue(), L"1");

    TestMouse::Click(checkbox, {8, checkbox.GetClientRect().Center().y});
    EXPECT_EQ(Editor().GetValue(), L"0");
    EXPECT_THAT(TakeReports(), ElementsAre("changed", "changed"));
}

TEST_F(CUniversalEditCtrlTest, AChoiceGoesThroughItsEditorAndMayKeepTheArrowKeys)
{
    auto holder = std::make_unique<ChoiceHolder>();
    ChoiceHolder& choices = *holder;
    ASSERT_TRUE(Editor().CreateChoice(&Host(), ZoOwnedPtr<IComboBoxDropDown>(holder.release())));
    const ZoStringArray offered{L"Warm", L"Cold"};
    Editor().SetValues({L"Warm", L"Dim"}, &offered);
    Show();

    EXPECT_THAT(choices.values, ElementsAre(L"Warm", L"Dim"));
    EXPECT_THAT(choices.choices, ElementsAre(L"Warm", L"Cold"));
    EXPECT_EQ(Editor().GetValue(), L"Warm;Dim");
    EXPECT_EQ(Editor().GetComboBox()->GetText(), L"Warm;Dim");

    TestKeyboard::Press(VK_DOWN);
    TestKeyboard::Press(VK_DOWN, Modifiers::Shift);
    TestKeyboard::Press(VK_RETURN);
    EXPECT_THAT(TakeReports(), ElementsAre("move 40", "end accept"));

    m_editor = std::make_unique<CUniversalEditCtrl>(/*handlesEnter=*/true);
    ASSERT_TRUE(Editor().CreateChoice(&Host(), ZoOwnedPtr<IComboBoxDropDown>(new ChoiceHolder),
                                      CUniversalEditCtrl::Kind::ChoiceWithArrowKeys));
    Show();
    TestKeyboard::Press(VK_UP);
    TestKeyboard::Press(VK_NEXT);
    EXPECT_THAT(TakeReports(), ElementsAre("move 34"));
}

TEST_F(CUniversalEditCtrlTest, AListValueIsEditedAndReadBack)
{
    ASSERT_TRUE(Editor().CreateList(&Host()));
    const ZoStringArray offered{L"Jazz", L"Rock"};
    Editor().SetValue(L"(4:ZoLD)(1:1)(1:1)(4:rock)(1:1)", &offered);
    Show(Editor().GetIdealSize().cy);
    EXPECT_EQ(Editor().GetValue(), L"(4:ZoLD)(1:1)(1:1)(4:rock)(1:1)(4:Jazz)(1:0)");

    ZoColumnReportCtrl& rows = *static_cast<ZoListEditWnd&>(*Editor().GetChild()).GetList();
    const ZoReportCtrlItem& jazz = *rows.GetItemAtPosition(1);
    TestMouse::Click(rows, jazz.GetPartRects(rows).checkBox.Center());
    TestPicture::Of(Editor()).SaveScreenshot(L"universal-list");
    EXPECT_EQ(Editor().GetValue(), L"(4:ZoLD)(1:1)(1:1)(4:rock)(1:1)(4:Jazz)(1:1)");

    TestKeyboard::Press(VK_ESCAPE);
    EXPECT_THAT(TakeReports(), testing::Contains("end cancel"));
}
} // namespace
