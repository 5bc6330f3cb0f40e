#include "ui/edit/model/ZoEditCtrlTagRewrite.h"

#include "tests/ui/edit/model/TestEditModel.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
struct Character
{
    int offset = 0;
    bool bold = false;
    bool italic = false;
};

// The visible characters. Fails the test unless every tag is closed, and in the order that nesting asks for.
std::vector<Character> ReadNested(std::wstring_view markup)
{
    std::vector<Character> characters;
    ZoEditCtrlMarkupReader reader;
    for (int position = 0; position < std::ssize(markup);)
    {
        const ZoEditCtrlTag* innermost = reader.GetOpenTags().empty() ? nullptr : &reader.GetOpenTags().back();
        const ZoEditCtrlMarkupEvent event = reader.ReadChar(markup, position);
        if (event.step.IsVisible())
            characters.push_back({event.step.begin, !!reader.FindOpenTag(L"b"), !!reader.FindOpenTag(L"i")});
        EXPECT_TRUE(event.step.tag != ZoEditCtrlStep::Tag::Closing || (event.tag && event.tag == innermost))
            << markup.data();
    }
    EXPECT_TRUE(reader.GetOpenTags().empty()) << markup.data();
    return characters;
}
} // namespace

TEST(ZoEditCtrlTagRewriteTest, BoldSwitchesOnAndOffAndKeepsTheTextSelected)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a^b|c", L"a<b>|b</b>^c"},
        {L"<b>a^b|c</b>", L"<b>a</b>|b<b>^c</b>"},
        {L"^a<i>b|c</i>d", L"<b>|a</b><i><b>b</b>^c</i>d"},
        {L"<b>^x</b>|", L"|x^"},
        // Across and into a run that is bold already.
        {L"^a<b>b</b>c|d", L"<b>|abc</b>^d"},
        {L"^a<b>b|c</b>d", L"<b>|ab^c</b>d"},
        {L"<b>a^b</b>c<b>d|e</b>", L"<b>a</b>|bcd<b>^e</b>"},
        // The selection follows the removal of an empty pair.
        {L"<i></i>a^b|", L"a<b>|b</b>^"},
        // Without a selection, what is typed next gets the other format.
        {L"a|b", L"a<b>|</b>b"},
        {L"<b>a|b</b>", L"<b>a</b>|<b>b</b>"},
        {L"<b>a|</b>", L"<b>a</b>|"},
    };
    for (const auto& [before, after] : cases)
    {
        TestEditModel model({.designView = true});
        model.SetState(before);
        model.Press('B', kCtrl);
        EXPECT_EQ(model.GetState(), after) << before;
    }
}

TEST(ZoEditCtrlTagRewriteTest, AFontWrapsEachStretchAndDropsOnlyWhatItOverrides)
{
    ZoEditCtrlTag large(L"font");
    large.AddAttribute(L"size", L"150%");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"^a<b>b</b>|c", L"<font size=\"150%\">a</font><b><font size=\"150%\">b</font></b>c"},
        {L"^a<font size=75>b</font>c|", L"<font size=\"150%\">abc</font>"},
        {L"^<font color=FF0000>b</font>|", L"<font color=FF0000><font size=\"150%\">b</font></font>"},
        {L"^<font size=75>a|b</font>", L"<font size=75><font size=\"150%\">a</font>b</font>"},
    };
    for (const auto& [before, after] : cases)
    {
        TestEditModel model({.designView = true});
        model.SetState(before);
        EXPECT_EQ(model.ApplyTagToSelection(large), ZoFate::Alive);
        EXPECT_EQ(model.GetMarkup(), after) << before;
    }
}

TEST(ZoEditCtrlTagRewriteTest, FormatsApplyOnlyInDesignView)
{
    TestEditModel model;
    model.SetState(L"^a|");
    EXPECT_TRUE(model.Press('I', kCtrl));
    EXPECT_EQ(model.GetState(), L"^a|");
}

TEST(ZoEditCtrlTagRewriteTest, AnySeriesOfTogglesNestsProperlyAndChangesOnlyTheRange)
{
    std::mt19937 random(7);
    ZoString markup = L"ab<b>c<b>d</b><li>e&amp;</li></b><a href=x>f<i>g</i>h</a>ij";
    for (int round = 0; round < 2000 && !HasFailure(); ++round)
    {
        const std::vector<Character> before = ReadNested(markup.View());
        const std::size_t first = random() % before.size();
        const std::size_t last = first + random() % (before.size() - first);
        const int end = last + 1 < before.size() ? before[last + 1].offset : markup.GetLength();
        const bool bold = random() % 2;
        const auto toggled = bold ? &Character::bold : &Character::italic;
        const auto other = bold ? &Character::italic : &Character::bold;

        const ZoFormattedMarkup result =
            ZoApplyTag(markup.View(), {before[first].offset, end}, ZoEditCtrlTag(bold ? L"b" : L"i"));
        const std::vector<Character> after = ReadNested(result.markup.View());
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t index = 0; index < after.size(); ++index)
        {
            const bool inRange = index >= first && index <= last;
            EXPECT_EQ(after[index].*toggled, inRange ? !(before[first].*toggled) : before[index].*toggled);
            EXPECT_EQ(after[index].*other, before[index].*other);
            EXPECT_EQ(result.range.Contains(after[index].offset), inRange);
        }
        markup = result.markup;
    }
}
