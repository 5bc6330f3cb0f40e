/*
 * Checks the reading of markup at three levels: single steps through a string, whole tags with
 * their attributes, and text or balanced markup taken from a range. The reader moves a position
 * along the string and keeps a stack of open tags on the way, so its answers depend on what it has
 * read before.
 */
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

TEST(ZoEditCtrlMarkupReaderTest, StripsMarkupToItsVisibleText)
{
    // Names of entities and tags match in any case, and an unknown entity stays as text. A tag
    // ends at the first >, even inside quotes, so the rest of such a value becomes visible.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a &AMP; b &quot;&lt;&GT;", L"a & b \"<>"},
        {L"&nbsp;&", L"&nbsp;&"},
        {L"a<BR />b", L"a\nb"},
        {L"<br>abc", L"\nc"}, // a line break is always six characters long
        {L"a\r\nb", L"ab"},
        {L"<a href=\"x>y\">z</a>", L"y\">z"},
        {L"x</b", L"x"},
    };
    for (const auto& [markup, visible] : cases)
        EXPECT_STREQ(ZoEditCtrlMarkupReader().StripMarkup(markup).c_str(), visible) << markup;

    EXPECT_STREQ(ZoEditCtrlMarkupReader(/*designView=*/false).StripMarkup(L"a\r\n<b>b").c_str(), L"a\r\nb");

    std::vector<int> offsets;
    ZoEditCtrlMarkupReader().StripMarkup(L"a<b>b</b>", &offsets);
    // Each visible character has its place in the source, and one more entry gives the end: "a" at
    // 0, "b" at 4, the end at 9.
    EXPECT_THAT(offsets, ElementsAre(0, 4, 9));
}

TEST(ZoEditCtrlMarkupReaderTest, NeverReadsPastTheEndOfAnUnfinishedTag)
{
    // Reading starts after the "a". A line break counts as six characters, which from 1 would
    // reach 7, so the position must be held at the string's length of 5.
    for (const std::wstring_view markup : {L"a<br>", L"a<b", L"a<", L"a</", L"a</b", L"a<b x=\"", L"a<b x="})
    {
        ZoEditCtrlMarkupReader reader;
        int position = 1;
        reader.ReadChar(markup, position);
        EXPECT_EQ(position, std::ssize(markup)) << markup.data();
        // A read at the very end must give an invisible step and leave the position alone.
        EXPECT_FALSE(reader.ReadChar(markup, position).step.IsVisible());
        EXPECT_EQ(position, std::ssize(markup)) << markup.data();
    }
}

TEST(ZoEditCtrlMarkupReaderTest, AClosingTagClosesOnlyTheInnermostTagOfItsName)
{
    // The closing B reaches past the open i and takes only the b, so the depth falls from 2 to 1
    // and i is still open at "y". The last tag has no partner and changes nothing.
    const std::wstring_view markup = L"<b><i>x</B>y</i></u>";
    ZoEditCtrlMarkupReader reader;
    std::vector<std::pair<ZoEditCtrlMarkupKind, int>> kindsAndDepths;
    for (int position = 0; position < std::ssize(markup);)
    {
        const ZoEditCtrlMarkupEvent event = reader.ReadChar(markup, position);
        kindsAndDepths.emplace_back(event.kind, reader.GetOpenTags().size());
        if (event.step.ch == L'y')
        {
            EXPECT_TRUE(reader.FindOpenTag(L"I"));
        }
    }

    using testing::Pair;
    EXPECT_THAT(kindsAndDepths, ElementsAre(Pair(ZO_MARKUP_OPEN, 1), Pair(ZO_MARKUP_OPEN, 2), Pair(ZO_MARKUP_NONE, 2),
                                            Pair(ZO_MARKUP_CLOSE, 1), Pair(ZO_MARKUP_NONE, 1), Pair(ZO_MARKUP_CLOSE, 0),
                                            Pair(ZO_MARKUP_STRAY_CLOSE, 0)));
}

TEST(ZoEditCtrlMarkupReaderTest, ParsesAttributesAndWritesThemQuoted)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"<font size=75% color=FF0000>", L"<font size=\"75%\" color=\"FF0000\">"},
        {L"<a  href=\"a b&amp;\"  title=>", L"<a href=\"a b&amp;\" title=\"\">"},
        {L"<f hidden>", L"<f>"},
        {L"<f hidden name=x>", L"<f hidden name=\"x\">"},
        {L"<a href=\"x>y\">", L"<a href=\"x\">"},
        {L"<>", L""},
    };
    for (const auto& [source, written] : cases)
    {
        ZoEditCtrlTag tag;
        int position = 0;
        ASSERT_TRUE(tag.Parse(source, position));
        EXPECT_STREQ(tag.GetOpeningText().c_str(), written);
    }

    ZoEditCtrlTag tag;
    int position = 0;
    // There is no tag at 0, so parsing fails; the position is then set to the < itself.
    EXPECT_FALSE(tag.Parse(L"x<f a=1 A=2>", position));
    position = 1;
    ASSERT_TRUE(tag.Parse(L"x<f a=1 A=2>", position));
    EXPECT_EQ(position, 12);
    EXPECT_EQ(tag.GetSourcePosition(), 1);
    // Attribute names match in any case, and the later value replaces the earlier one.
    EXPECT_STREQ(tag.GetAttribute(L"a").c_str(), L"2");
}

TEST(ZoEditCtrlMarkupReaderTest, RangeMarkupIsBalanced)
{
    // Offset 8 is the "x". The tags open at that point are written before it and closed after it,
    // the innermost first.
    EXPECT_STREQ(ZoEditCtrlMarkupReader().GetRangeMarkup(L"<b>ab<i>x</i>c</b>", 8, 9).c_str(), L"<b><i>x</i></b>");
    EXPECT_STREQ(ZoEditCtrlMarkupReader().GetRangeMarkup(L"<b>x</b>", 0, 8).c_str(), L"<b>x</b>");
    // The end is past the string and is cut to its length, and the tag left open in the source is
    // closed in the result.
    EXPECT_STREQ(ZoEditCtrlMarkupReader().GetRangeMarkup(L"<b>xy", 4, 99).c_str(), L"<b>y</b>");
}
