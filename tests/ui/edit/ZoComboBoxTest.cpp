#include "ui/edit/ZoComboBox.h"

#include "tests/ui/edit/EditFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace
{
// The test plays the list: m_whileOpen runs while it is dropped down.
class ZoComboBoxTest : public EditFixture, public IComboBoxDropDown
{
protected:
    ZoComboBox& AddCombo()
    {
        auto& combo = AddControl<ZoComboBox>(kFieldRect);
        combo.SetDropDownProvider(this);
        combo.SetValues(L"a;b", nullptr);
        EXPECT_EQ(combo.UpdateText(), ZoFate::Alive);
        Record(combo, {ZO_NOTIFY_DROPDOWN_OPEN, ZO_NOTIFY_DROPDOWN_CHANGED, ZO_NOTIFY_DROPDOWN_CLOSE, ZO_NOTIFY_EXECUTE,
                       ZO_NOTIFY_KILLFOCUS});
        return combo;
    }

    void GetValues(ZoStringArray& values) const override { values = m_values; }
    void SetValues(const ZoStringArray& values, const ZoStringArray*, int) override { m_values = values; }
    void RunDropDown(int, const ZoRect&, bool&, bool) override { m_whileOpen(); }
    void CloseDropDown() override { ++m_closeCount; }

    ZoStringArray m_values;
    std::function<void()> m_whileOpen = [] {};
    int m_closeCount = 0;
};
} // namespace

TEST_F(ZoComboBoxTest, AChoiceBecomesTheTextAndEditingGoesOnAfterIt)
{
    ZoComboBox& combo = AddCombo();
    EXPECT_EQ(m_values.GetCount(), 2);
    m_whileOpen = [&] {
        EXPECT_FALSE(combo.DropDown(ZoDropDownAction::Open, -1));
        EXPECT_TRUE(combo.DropDown(ZoDropDownAction::Close, -1));
        m_values.Add(L"c");
    };

    TestMouse::Click(combo, {kFieldRect.Width() - 6, kFieldRect.Height() / 2});
    EXPECT_THAT(TakeCodes(),
                ElementsAre(ZO_NOTIFY_DROPDOWN_OPEN, ZO_NOTIFY_DROPDOWN_CHANGED, ZO_NOTIFY_DROPDOWN_CLOSE));
    EXPECT_EQ(m_closeCount, 1);
    EXPECT_FALSE(combo.DropDown(ZoDropDownAction::Close, -1));
    TestKeyboard::Type(L"d");
    EXPECT_EQ(TextOf(combo), L"a;b;cd");
}

TEST_F(ZoComboBoxTest, AFocusLossCountsOnlyOnceTheListHasClosed)
{
    ZoComboBox& combo = AddCombo();
    combo.SetExecuteOnChoice(true);
    m_whileOpen = [&] {
        AddControl<ZoEditCtrl>(kOtherRect).SetFocus();
        EXPECT_TRUE(combo.IsEditing());
    };

    EXPECT_TRUE(combo.DropDown(ZoDropDownAction::Open, -1));
    EXPECT_THAT(TakeCodes(),
                ElementsAre(ZO_NOTIFY_DROPDOWN_OPEN, ZO_NOTIFY_KILLFOCUS, ZO_NOTIFY_DROPDOWN_CLOSE, ZO_NOTIFY_EXECUTE));
    EXPECT_FALSE(combo.IsEditing());
}

TEST_F(ZoComboBoxTest, MayBeDeletedAtAnyPointOfADropDown)
{
    constexpr UINT kWhileOpen = 0;
    for (const UINT code : {kWhileOpen, ZO_NOTIFY_DROPDOWN_OPEN, ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_DROPDOWN_CHANGED,
                            ZO_NOTIFY_DROPDOWN_CLOSE})
    {
        ZoComboBox& combo = AddCombo();
        const ZoWndPtr alive(&combo);
        combo.SetExecuteOnChoice(true);
        OnNotification(combo, code, [&] { Host().RemoveControl(alive); });
        m_whileOpen = [&] {
            m_values.Add(L"c");
            combo.FireCallback(kWhileOpen);
        };

        EXPECT_EQ(combo.DropDown(ZoDropDownAction::Open, -1), code == ZO_NOTIFY_DROPDOWN_CLOSE);
        EXPECT_FALSE(alive) << code;
    }
}
