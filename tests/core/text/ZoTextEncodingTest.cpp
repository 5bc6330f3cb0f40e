#include "core/text/ZoTextEncoding.h"

#include "core/containers/ZoBuffer.h"
#include "core/text/ZoString.h"
#include "tests/support/RepeatedText.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::string_view_literals;

namespace
{
using Cases = std::initializer_list<std::pair<std::wstring_view, std::wstring_view>>;

void ExpectConverts(const std::function<void(ZoString&)>& convert, Cases cases)
{
    for (const auto& [before, after] : cases)
    {
        ZoString text(before);
        convert(text);
        EXPECT_EQ(text, ZoString(after));
    }
}

ZoString Decoded(std::string_view bytes, ZoEncoding encoding = ZoEncoding::Detect)
{
    ZoBuffer buffer;
    buffer.SetData(bytes.data(), std::ssize(bytes));
    const ZoString text = ZoString::FromBuffer(buffer, encoding);
    EXPECT_EQ(buffer.GetSize(), std::ssize(bytes));
    return text;
}
} // namespace

TEST(ZoTextEncoding, EveryUnitSurvivesUTF8OnItsOwn)
{
    EXPECT_EQ(ZoWideToUTF8(L"a\xE9\x20AC\xD83D\xDE00"), "a\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD\xED\xB8\x80");

    ZoString all;
    for (wchar_t unit = 1; unit != 0; ++unit)
        all.AppendChar(unit);
    ZoString back;
    back.SetFromUTF8(ZoWideToUTF8(all));
    EXPECT_TRUE(back == all);
}

TEST(ZoTextEncoding, DecodesDamagedUTF8)
{
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"\xF0\x9F\x98\x80", L"?"},           {"x\xE9y", L"x\xE9y"},
        {"\x80\xE2\x82", L"\x80\xE2\x82"},    {"\xC1\x81", L"A"},
        {"\xC3\xA9"sv.substr(0, 1), L"\xC3"}, {"a\0b"sv, L"a"},
    };
    for (const auto& [bytes, expected] : cases)
    {
        ZoString text = L"old";
        text.SetFromUTF8(bytes);
        EXPECT_EQ(text, expected);
        EXPECT_EQ(ZoUTF8ToWideLength(bytes), text.GetLength());
    }
}

TEST(ZoTextEncoding, DecodesRunsOfASCIIThatEndAnywhere)
{
    // Runs of ASCII are read in blocks: whatever ends a run must be found at every place in a block and past it.
    const std::pair<std::string_view, std::wstring_view> ends[] = {
        {"\xC3\xA9z", L"\xE9z"}, {"\x80z", L"\x80z"}, {"\0z"sv, L""}, {"", L""}};
    for (std::size_t runLength = 0; runLength <= 40; ++runLength)
    {
        for (const auto& [end, decodedEnd] : ends)
        {
            std::string bytes;
            std::wstring expected;
            for (std::size_t index = 0; index < runLength; ++index)
            {
                bytes += static_cast<char>('!' + index % 90);
                expected += static_cast<wchar_t>(L'!' + index % 90);
            }
            bytes += end;
            expected += decodedEnd;

            ZoString text;
            text.SetFromUTF8(bytes);
            EXPECT_EQ(text.View(), expected) << bytes;
            EXPECT_EQ(ZoUTF8ToWideLength(bytes), std::ssize(expected)) << bytes;
        }
    }
}

TEST(ZoTextEncoding, DetectsTheEncodingOfABuffer)
{
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"", L""},
        {"\xEF\xBB\xBFx", L"x"},
        {"\xFF\xFEx\0"sv, L"x"},
        {"\xFE\xFF\0x"sv, L"x"},
        {"x\0y"sv, L"xy"},
        {"x\0\0\0y\0\0\0\0\0\1\0"sv, L"xy?"},
        {"x\0\0\0"sv, L"x"},
        {"\xC3\xA9", L"\xE9"},
        {"\xC3\xA9\0y"sv, L"\xE9"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Decoded(bytes), expected);

    EXPECT_EQ(Decoded("\xC3\xA9 \xE9 "), Decoded("\xC3\xA9 \xE9 ", ZoEncoding::Ansi));
    EXPECT_EQ(Decoded("\xEF\xBB\xBFx", ZoEncoding::UTF8), L"\xFEFFx");
    EXPECT_EQ(Decoded("\0\0\xFE\xFF\0\0\xFF\xFF"sv, ZoEncoding::UTF32), L"\xFFFF");
    EXPECT_EQ(Decoded(ZoWideToAnsi(L"plain"), ZoEncoding::Ansi), L"plain");
}

TEST(ZoStringEscapes, URLs)
{
    ExpectConverts(&ZoString::URLEncode,
                   {{L"a b&c\t", L"a%20b%26c%09"}, {L"é", L"%C3%A9"}, {L"a-z_0.9~", L"a-z_0.9~"}});
    ExpectConverts([](ZoString& s) { s.URLDecode(ZoPlusSign::AsBlank); }, {{L"a+b%2B", L"a b+"}});
    ExpectConverts([](ZoString& s) { s.URLDecode(ZoPlusSign::Kept); },
                   {
                       {L"a+%20b", L"a+ b"},
                       {L"%c3%A9", L"é"},
                       {L"%2541", L"%41"},
                       {L"%zz%4 100%", L"%zz%4 100%"},
                       {L"\xC3\xA9%41", L"\xC3\xA9"
                                        L"A"},
                       // Cut to their low bytes, these three would read "..\".
                       {L"%C3%A9\x012E\x012E\x015C%C3%A9", L"é\x012E\x012E\x015Cé"},
                   });
}

TEST(ZoStringEscapes, XMLEncodeFollowsItsFlags)
{
    using namespace ZoXMLEscape;
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"&lt;&amp;&gt;\"'\t\x01\x1F"},
        {kQuote | kControls, L"&lt;&amp;&gt;&quot;'\t&#x1;&#x1f;"},
        {kApostrophe | kControls | kMaskControls, L"&lt;&amp;&gt;\"&apos;\t&#x1;?"},
    };
    for (const auto& [flags, expected] : cases)
    {
        ZoString text = L"<&>\"'\t\x01\x1F";
        text.XMLEncode(flags);
        EXPECT_EQ(text, expected);
    }
}

TEST(ZoStringEscapes, XMLDecode)
{
    ExpectConverts(&ZoString::XMLDecode,
                   {
                       {L"&lt;&Auml;&auml;&hellip;&yacute;", L"<Ää…ý"},
                       {L"&nbsp;&ndash;&mdash;&rsquo;", L" --'"},
                       {L"&#65;&#x41;&#X0041;&#x9;&#x3B1;&#5;", L"AAA\tα\x05"},
                       {L"&amp;lt;&&gt;", L"&lt;&>"},
                       {L"&unknown;&ab;&LT;&#zz;&#0;&#x;&#65536;&amp", L"&unknown;&ab;&LT;&#zz;&#0;&#x;&#65536;&amp"},
                   });

    ZoString hostile = RepeatedText(L"&", 2'000'000) + L"lt;";
    hostile.XMLDecode();
    EXPECT_EQ(hostile.GetLength(), 2'000'000);
    EXPECT_EQ(hostile.Right(2), L"&<");
}

TEST(ZoStringEscapes, Backslashes)
{
    ExpectConverts(&ZoString::DecodeUnicodeEscapes,
                   {{L"\\u0041\\U00e9", L"Aé"}, {L"\\u005Cu0041", L"\\u0041"}, {L"\\n\\u12", L"\\n\\u12"}});
    ExpectConverts(&ZoString::Unescape, {{L"a\\tb\\\\n\\q\\r\\n\\", L"a\tb\\nq\r\n\\"}, {L"a\\0b", L"a\0b"sv}});
}
