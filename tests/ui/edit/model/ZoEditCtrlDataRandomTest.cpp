#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/edit/model/ZoEditCtrlTag.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
constexpr const wchar_t* kFragments[] = {L"a",
                                         L"word ",
                                         L"12",
                                         L" ",
                                         L"\r\n",
                                         L"\n",
                                         L"\t",
                                         L"\U0001F600",
                                         L"\xD83D",
                                         L"&",
                                         L"&amp;",
                                         L"<",
                                         L">",
                                         L"<br",
                                         L"<br/>",
                                         L"<br />",
                                         L"<b>",
                                         L"</b>",
                                         L"<i>",
                                         L"</i>",
                                         L"<li>",
                                         L"</li>",
                                         L"<f name=t>",
                                         L"<f hidden=1>",
                                         L"</f>",
                                         L"<a href=\"",
                                         L"</a>",
                                         L"<!--",
                                         L"-->",
                                         L";",
                                         L"</font>",
                                         L"<font size=300>",
                                         L"<font size=-5 color=zz>"};

constexpr UINT kKeys[] = {VK_LEFT, VK_RIGHT,  VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN,   VK_PRIOR, VK_NEXT, VK_HOME,
                          VK_END,  VK_DELETE, VK_BACK, VK_TAB,   VK_RETURN, VK_ESCAPE, 'A',      'X',     'V'};

// Does to a model whatever a user, or its owner, might.
class Monkey
{
public:
    Monkey(TestEditModel& model, unsigned seed) : m_model(model), m_random(seed) {}

    void Act()
    {
        const int roll = Pick(100);
        if (roll < 45)
            m_model.Press(kKeys[Pick(std::size(kKeys))], {.ctrl = Pick(4) == 0, .shift = Pick(3) == 0});
        else if (roll < 60)
            m_model.InsertText(MakeText(), {.keepSelected = Pick(2) == 0, .isHtml = Pick(2) == 0});
        else if (roll < 64)
            Paste();
        else if (roll < 75)
            Format();
        else if (roll < 85)
            m_model.Press(Pick(3) ? 'Z' : 'Y', kCtrl);
        else if (roll < 92)
            Click();
        else if (roll < 94)
            m_model.SetText(MakeText(), ZoEditNotify::IfChanged, /*raw=*/Pick(2) == 0);
        else if (roll < 96)
            SwitchView();
        else
            m_model.ActivateEditing(ZoEditSelectMode::Keep);
    }

    ZoPoint PickPoint() { return {Pick(140) - 20, Pick(120) - 20}; }

private:
    int Pick(std::size_t count) { return static_cast<int>(m_random() % count); }

    ZoString MakeText()
    {
        ZoString text;
        for (int count = Pick(8); count >= 0; --count)
            text += kFragments[Pick(std::size(kFragments))];
        return text;
    }

    void Paste()
    {
        ZoSetClipboardText(MakeText());
        ZoSetClipboardHTML(MakeText());
        m_model.Paste();
    }

    void Format()
    {
        ZoEditCtrlTag font(L"font");
        font.AddAttribute(Pick(2) ? L"size" : L"color", L"150");
        if (Pick(4) == 0)
            m_model.ApplyTagToSelection(font);
        else
            m_model.Press("BIU"[Pick(3)], kCtrl);
    }

    void Click()
    {
        const ZoSelectionEnds ends = Pick(2) ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both;
        m_model.GetSelection().SetFromPoint(PickPoint(), ends, /*anyPiece=*/Pick(2) == 0);
    }

    void SwitchView()
    {
        m_model.Options().designView = !m_model.Options().designView;
        m_model.CommitChange(/*endEditing=*/true, ZoEditNotify::IfChanged);
    }

    TestEditModel& m_model;
    std::mt19937 m_random;
};

class ZoEditCtrlDataRandomTest : public testing::TestWithParam<unsigned>
{
};
} // namespace

TEST_P(ZoEditCtrlDataRandomTest, CaretAndAnchorStayBetweenTheStepsOfTheText)
{
    const unsigned seed = GetParam();
    TestEditModel model({.multiLine = (seed & 1) != 0,
                         .designView = (seed & 2) != 0,
                         .fieldLabels = true,
                         .rightToLeft = seed == 5,
                         .maxLength = seed >= 6 ? 30 : -1,
                         .keepTabs = seed == 3},
                        {12, 4});
    model.SetChoices({L"a<b", L"word play"}, L";");
    model.ActivateEditing();
    const ZoBoundaryPtr<IZoImage> canvas = CreateHostImage(model.GetTextRect().Size());
    canvas->SetClipRect(canvas->GetRect());

    Monkey monkey(model, seed);
    for (int step = 0; step < 4000; ++step)
    {
        monkey.Act();
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetCaret())) << "step " << step;
        ASSERT_TRUE(model.IsBetweenSteps(model.GetSelection().GetAnchor())) << "step " << step;
        ASSERT_TRUE(model.GetLayout().IsCurrent()) << "step " << step;
        model.UpdateCaret();
        model.GetLayout().PaintText(*canvas, monkey.PickPoint());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZoEditCtrlDataRandomTest, testing::Range(0u, 8u));
