/*
 * Checks two text functions through tables of input and expected result. One fits input to the
 * view, the options and a length limit; the other joins pasted lines with semicolons. Both are
 * called directly, with no edit model behind them.
 */
#include "ui/edit/model/ZoEditCtrlInput.h"

#include "ui/edit/model/ZoEditCtrlOptions.h"

#include <gtest/gtest.h>

TEST(ZoEditCtrlInputTest, NormalizesForTheViewAndTheOptions)
{
    constexpr bool kHtml = true;
    constexpr bool kPlain = false;
    const ZoEditCtrlOptions design{.multiLine = true, .designView = true};
    const struct
    {
        const wchar_t* input;
        bool isHtml;
        ZoEditCtrlOptions options;
        // Tags use no room, an entity uses one and a surrogate pair two. With room 2, "a" and a
        // pair would need 3, so only "a" is stored.
        int room;
        const wchar_t* stored;
    } cases[] = {
        {L"one\r\ntwo\t\x01<", kPlain, {}, 99, L"one two    ?<"},
        {L"one\r\ntwo\rx", kPlain, {.multiLine = true}, 99, L"one\ntwo\nx"},
        {L"a\tb", kPlain, {.keepTabs = true}, 99, L"a\tb"},
        {L"a<\"&\r\n\x01", kPlain, design, 99, L"a&lt;&quot;&amp;<br />&#x1;"},
        {L"a\tb\r\n<!-- <br> -->c", kHtml, design, 99, L"a b c"},
        {L"a<br/>bc<BR>d<br clear=all>e<br", kHtml, design, 99, L"a<br />bc<br />d<br />e<br />"},
        {L"a\uFFFD", kPlain, {.validateInput = true}, 99, L""},

        // The limit counts what is seen, and cuts neither a pair, an entity nor a tag.
        {L"abcd", kPlain, {}, 2, L"ab"},
        {L"a\U0001F600", kPlain, {}, 2, L"a"},
        {L"<<<", kPlain, design, 2, L"&lt;&lt;"},
        {L"<b>a&amp;c</b>", kHtml, design, 2, L"<b>a&amp;</b>"},
        {L"<b>a&amp;c</b>", kHtml, design, 3, L"<b>a&amp;c</b>"},
        {L"<b>a</b>", kHtml, design, 0, L""},
    };
    for (const auto& [input, isHtml, options, room, stored] : cases)
        EXPECT_STREQ(ZoNormalizeEditInput(input, isHtml, options, room).c_str(), stored) << input;
}

TEST(ZoEditCtrlInputTest, JoinsPastedLinesWithoutCuttingIntoMarkup)
{
    // A \r\n joins two lines, while a bare \n ends the text, though a closing tag after it is
    // kept. Semicolons at the end are dropped, but not the one that ends an entity.
    const std::tuple<const wchar_t*, bool, const wchar_t*> cases[] = {
        {L"one\r\ntwo\r\n", false, L"one;two"},
        {L"one;;\r\n", false, L"one"},
        {L"one\r\ntwo\nthree", false, L"one;two"},
        {L"a&amp;", true, L"a&amp;"},
        {L"<a\r\nx=1>a\r\nb</a>;", true, L"<a\r\nx=1>a;b</a>"},
        {L"<b>a\nb</b>", true, L"<b>a</b>"},
    };
    for (const auto& [pasted, isHtml, joined] : cases)
        EXPECT_STREQ(ZoJoinPastedLines(pasted, isHtml).c_str(), joined) << pasted;
}
