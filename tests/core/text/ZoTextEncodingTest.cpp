/*
 * Checks how text crosses between bytes and 16-bit wide strings: UTF-8 both ways, detection of a
 * buffer's encoding, and the URL, XML and backslash escapes. The tests are mostly tables of input
 * and expected text. Wherever UTF-8 is decoded, ZoUTF8ToWideLength is compared with the length
 * really produced, since the two must agree on ill-formed input too. Large or generated inputs
 * cover what tables cannot: every character, every run length, and scans that must not become
 * quadratic.
 */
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

// Cases hold string views and not pointers, so an expected text may contain a NUL, as in the
// Unescape row "a\0b".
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
    // Decoding must leave the buffer at its size, even if a terminator is needed on the way.
    EXPECT_EQ(buffer.GetSize(), std::ssize(bytes));
    return text;
}
} // namespace

TEST(ZoTextEncoding, WritesEveryCharacterInItsStandardForm)
{
    // One character for each length of UTF-8, from one byte to four. The last surrogate pair is
    // U+10FFFF, the highest there is.
    EXPECT_EQ(ZoWideToUTF8(L"a\xE9\x20AC\xD83D\xDE00\xDBFF\xDFFF"),
              "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    // A surrogate that pairs with nothing has no form of its own.
    EXPECT_EQ(ZoWideToUTF8(L"\xDE00\xD83Dx\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD");

    char buffer[16];
    // The result, 7, is four bytes for the pair plus three for the replacement of the lone
    // surrogate; the NUL is written but not counted. The view below stops at that NUL.
    EXPECT_EQ(ZoWideToUTF8Buffer(L"\xD83C\xDF89\xD83C", buffer, /*addNul=*/true), 7);
    EXPECT_EQ(std::string_view(buffer), "\xF0\x9F\x8E\x89\xEF\xBF\xBD");

    // Every character but NUL, in both directions.
    ZoString all;
    for (char32_t value = 1; value <= 0x10FFFF; ++value)
    {
        // Lone surrogates would turn into U+FFFD and could not come back as themselves.
        if (value >= 0xD800 && value <= 0xDFFF)
            continue;
        if (value < 0x10000)
        {
            all.AppendChar(static_cast<wchar_t>(value));
            continue;
        }
        // Splits a character above U+FFFF into its pair. For U+1F600 the offset is 0xF600: its
        // upper bits, 0x3D, give 0xD83D, and its lower ten, 0x200, give 0xDE00.
        all.AppendChar(static_cast<wchar_t>(0xD800 + ((value - 0x10000) >> 10)));
        all.AppendChar(static_cast<wchar_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    }
    const std::string bytes = ZoWideToUTF8(all);
    ZoString back;
    back.SetFromUTF8(bytes);
    // Compared as a plain truth value, so a mismatch does not print two million characters.
    EXPECT_TRUE(back == all);
    EXPECT_EQ(ZoUTF8ToWideLength(bytes), all.GetLength());
}

TEST(ZoTextEncoding, ReadsEachIllFormedPartAsOneReplacementCharacter)
{
    // A sequence cut short counts once for as far as it was valid: E2 82 gives one replacement.
    // Where the second byte is already impossible, nothing joins up and each byte counts alone: E0
    // 80 AF gives three.
    const std::pair<std::string_view, std::wstring_view> cases[] = {
        // Overlong forms, which would otherwise smuggle in a "/" or an "A".
        {"\xC0\xAF", L"\xFFFD\xFFFD"},
        {"\xC1\x81", L"\xFFFD\xFFFD"},
        {"\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD"},
        {"\xF0\x80\x80\xAF", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
        // Encoded surrogates, alone and as the pair that they once were.
        {"\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xBF\xBF", L"\xFFFD\xFFFD\xFFFD"},
        {"\xED\xA0\xBD\xED\xB8\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD\xFFFD"},
        // Sequences cut short: what there is of each counts once.
        {"\xC3", L"\xFFFD"},
        {"\xE2\x82", L"\xFFFD"},
        {"\xF0\x9F\x98", L"\xFFFD"},
        {"\xF0\x9F\x98x\xE2\x82\xE2\x82\xAC", L"\xFFFDx\xFFFD\x20AC"},
        // Stray continuation bytes, and bytes that begin nothing.
        {"\x80", L"\xFFFD"},
        {"a\x80\xBF"
         "b",
         L"a\xFFFD\xFFFD"
         L"b"},
        {"x\xE9y", L"x\xFFFDy"},
        {"\xF5\x80\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
        {"\xF8\xFE\xFF", L"\xFFFD\xFFFD\xFFFD"},
        // Beyond U+10FFFF.
        {"\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
        // The example of the Unicode standard.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", L"a\xFFFD\xFFFD\xFFFD"
                                                                 L"b\xFFFD"
                                                                 L"c\xFFFD\xFFFD"
                                                                 L"d"},
        // The edges of what is well-formed.
        {"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", L"\x80\x7FF\x800\xD7FF\xE000\xFFFF"},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", L"\xD800\xDC00\xDBFF\xDFFF"},
        // A NUL ends the text, also inside a sequence.
        {"a\0b"sv, L"a"},
        {"\xE2\x82\0\xAC"sv, L"\xFFFD"},
    };
    for (const auto& [bytes, expected] : cases)
    {
        // Starts with text so that a decode that yields little or nothing must still replace the
        // old content.
        ZoString text = L"old";
        text.SetFromUTF8(bytes);
        EXPECT_EQ(text.View(), expected) << testing::PrintToString(bytes);
        EXPECT_EQ(ZoUTF8ToWideLength(bytes), text.GetLength()) << testing::PrintToString(bytes);
        // No case writes U+FFFD itself, so it stands exactly where bytes were ill-formed.
        EXPECT_EQ(ZoIsWellFormedUTF8(bytes), expected.find(L'\xFFFD') == std::wstring_view::npos)
            << testing::PrintToString(bytes);
    }
    // A properly encoded U+FFFD is valid input, which the loop cannot show because it takes that
    // character as the sign of an error.
    EXPECT_TRUE(ZoIsWellFormedUTF8("\xEF\xBF\xBD"));
}

TEST(ZoTextEncoding, RepairsWidenedBytesKeepingTheLatin1OfIllFormedOnes)
{
    // Here each wide character holds one byte. Valid sequences are joined and other bytes stay as
    // they are: in the last row the encoded surrogate remains three characters while the four
    // bytes after it become a pair.
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"caf\xC3\xA9", L"caf\xE9"},
        {L"caf\xE9", L"caf\xE9"},
        {L"\xC0\xAF", L"\xC0\xAF"},
        {L"\xED\xA0\xBD\xF0\x9F\x98\x80", L"\xED\xA0\xBD\xD83D\xDE00"},
    };
    for (const auto& [widened, expected] : cases)
    {
        ZoString text(widened);
        // The string is its own source, so the repair must not overwrite characters it has yet to
        // read.
        text.RepairUTF8(text);
        EXPECT_EQ(text.View(), expected);

        // Narrowing loses nothing, as no input character exceeds 0xFF.
        const std::string bytes(widened.begin(), widened.end());
        EXPECT_EQ(ZoUTF8ToWideLength(bytes, ZoIllFormedUTF8::Latin1), std::ssize(expected));
    }
}

TEST(ZoTextEncoding, DecodesRunsOfASCIIThatEndAnywhere)
{
    // Runs of ASCII are read in blocks: whatever ends a run must be found at every place in a block and past it.
    const std::pair<std::string_view, std::wstring_view> ends[] = {{"\xC3\xA9z", L"\xE9z"},
                                                                   {"\x80z", L"\xFFFDz"},
                                                                   {"\xF0\x9F\x98\x80z", L"\xD83D\xDE00z"},
                                                                   {"\0z"sv, L""},
                                                                   {"", L""}};
    // Starts at 0, so that the ending is also met without any ASCII before it.
    for (std::size_t runLength = 0; runLength <= 40; ++runLength)
    {
        for (const auto& [end, decodedEnd] : ends)
        {
            std::string bytes;
            std::wstring expected;
            for (std::size_t index = 0; index < runLength; ++index)
            {
                // Neighbouring characters differ, from "!" up to "H" in the longest run, so a
                // block written to the wrong place or twice is noticed.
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
    // A byte order mark decides and is dropped. Without one, zero bytes point to wider units: in
    // "x\0y" the odd last byte still counts as a "y", and a 32-bit unit of 0x10000 comes out as
    // "?". After a valid UTF-8 sequence, a NUL merely ends the text.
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
        {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Decoded(bytes), expected);

    // One byte that is not UTF-8 makes the whole buffer ANSI, including the valid sequence before
    // it. The expected text is decoded too, because it depends on the machine's code page.
    EXPECT_EQ(Decoded("\xC3\xA9 \xE9 "), Decoded("\xC3\xA9 \xE9 ", ZoEncoding::Ansi));
    // An overlong form is no UTF-8.
    EXPECT_EQ(Decoded("\xC3\xA9\xC0\xAF"), Decoded("\xC3\xA9\xC0\xAF", ZoEncoding::Ansi));
    // When the caller names UTF-8, the mark is kept as a character. The UTF-32 line below still
    // uses its mark, to learn that the high byte comes first.
    EXPECT_EQ(Decoded("\xEF\xBB\xBFx", ZoEncoding::UTF8), L"\xFEFFx");
    EXPECT_EQ(Decoded("\0\0\xFE\xFF\0\0\xFF\xFF"sv, ZoEncoding::UTF32), L"\xFFFF");
    EXPECT_EQ(Decoded(ZoWideToAnsi(L"plain"), ZoEncoding::Ansi), L"plain");
}

TEST(ZoStringEscapes, URLs)
{
    // Letters, digits and "-_.~" stay; anything else becomes its UTF-8 bytes in uppercase hex. A
    // blank is %20, not a plus.
    ExpectConverts(&ZoString::URLEncode, {
                                             {L"a b&c\t", L"a%20b%26c%09"},
                                             {L"é", L"%C3%A9"},
                                             {L"a-z_0.9~", L"a-z_0.9~"},
                                             {L"\xD83C\xDF89!", L"%F0%9F%8E%89%21"},
                                             {L"\xD83C", L"%EF%BF%BD"},
                                         });
    // The plus sign is judged before escapes are resolved, so %2B still yields a real plus.
    ExpectConverts([](ZoString& s) { s.URLDecode(ZoPlusSign::AsBlank); }, {{L"a+b%2B", L"a b+"}});
    // Decoding is a single pass: %25 gives a percent sign that does not start another escape, so
    // "%2541" ends as "%41". Malformed escapes stay as written. Bytes are joined as UTF-8 only if
    // they came from escapes; literal characters beside them are left alone.
    ExpectConverts([](ZoString& s) { s.URLDecode(ZoPlusSign::Kept); },
                   {
                       {L"a+%20b", L"a+ b"},
                       {L"%c3%A9", L"é"},
                       {L"%2541", L"%41"},
                       {L"%F0%9F%8E%89", L"\xD83C\xDF89"},
                       // Bytes that are no UTF-8 came from a code page, most likely Latin-1; an overlong "/" stays two
                       // characters.
                       {L"caf%E9%C0%AF", L"caf\xE9\xC0\xAF"},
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
    // Angle brackets and ampersands are escaped whatever the flags, and a tab never is. With
    // kMaskControls, 0x1F becomes "?" while 0x01 keeps its reference.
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
    // Names are case-sensitive, so &LT; stays, but the x of a hex reference may be either case.
    // Dashes and the curly apostrophe become their ASCII forms. References to 0 or beyond 0xFFFF,
    // and those without a semicolon, stay as written. The result is not decoded again: "&amp;lt;"
    // gives "&lt;".
    ExpectConverts(&ZoString::XMLDecode,
                   {
                       {L"&lt;&Auml;&auml;&hellip;&yacute;", L"<Ää…ý"},
                       {L"&nbsp;&ndash;&mdash;&rsquo;", L" --'"},
                       {L"&#65;&#x41;&#X0041;&#x9;&#x3B1;&#5;", L"AAA\tα\x05"},
                       {L"&amp;lt;&&gt;", L"&lt;&>"},
                       {L"&unknown;&ab;&LT;&#zz;&#0;&#x;&#65536;&amp", L"&unknown;&ab;&LT;&#zz;&#0;&#x;&#65536;&amp"},
                   });

    // Searching for a semicolon from each ampersand to the end would be quadratic. Just the last
    // one starts an entity, so 1,999,999 remain, plus the "<".
    ZoString hostile = RepeatedText(L"&", 2'000'000) + L"lt;";
    hostile.XMLDecode();
    EXPECT_EQ(hostile.GetLength(), 2'000'000);
    EXPECT_EQ(hostile.Right(2), L"&<");
}

TEST(ZoStringEscapes, Backslashes)
{
    ExpectConverts(&ZoString::DecodeUnicodeEscapes,
                   {{L"\\u0041\\U00e9", L"Aé"}, {L"\\u005Cu0041", L"\\u0041"}, {L"\\n\\u12", L"\\n\\u12"}});
    // An unknown escape loses its backslash, so \q gives "q", while one at the very end stays. \0
    // puts a real NUL into the text, which then has three characters.
    ExpectConverts(&ZoString::Unescape, {{L"a\\tb\\\\n\\q\\r\\n\\", L"a\tb\\nq\r\n\\"}, {L"a\\0b", L"a\0b"sv}});
}
