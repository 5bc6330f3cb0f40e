// Damaged clipboard HTML, as any program may leave it: the reader trusts none of its offsets, so it must end, stay
// inside the data and give either nothing or a fragment of it.

#include "ui/controls/HtmlClipboardFormat.h"

#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One unit a byte, so that Mutator::NextBytes gives back the bytes that were not damaged.
std::wstring AsUnits(std::string_view bytes)
{
    std::wstring units;
    for (const char byte : bytes)
        units += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return units;
}

bool HasLoneSurrogate(const ZoString& text)
{
    const std::wstring_view units = text.View();
    for (std::size_t at = 0; at < units.size(); ++at)
    {
        const bool high = units[at] >= 0xD800 && units[at] < 0xDC00;
        const bool low = units[at] >= 0xDC00 && units[at] < 0xE000;
        if (low || (high && (at + 1 == units.size() || units[at + 1] < 0xDC00 || units[at + 1] >= 0xE000)))
            return true;
        at += high ? 1 : 0;
    }
    return false;
}

ZoString TrimmedLineBreaks(const ZoString& text)
{
    const std::wstring_view view = text.View();
    const std::size_t first = view.find_first_not_of(L"\r\n");
    return first == std::wstring_view::npos ? ZoString()
                                            : ZoString(view.substr(first, view.find_last_not_of(L"\r\n") + 1 - first));
}

constexpr const wchar_t* kFragments[] = {
    L"<b>caf\u00e9</b> <i>\U0001F4A1</i><br />&amp;&lt;",
    L"<html><body><!--StartFragment--><p style=\"x\">Movie night</p><!--EndFragment--></body></html>",
    L"\r\n<a href=\"http://localhost/?a=1&b=2\">link</a>\r\n",
};
} // namespace

TEST(Mutation, ClipboardHtml)
{
    const std::wstring written[] = {AsUnits(HtmlClipboardFormat::Write(kFragments[0])),
                                    AsUnits(HtmlClipboardFormat::Write(kFragments[1])),
                                    AsUnits(HtmlClipboardFormat::Write(kFragments[2]))};
    Mutator data({written[0].c_str(), written[1].c_str(), written[2].c_str(),
                  L"Version:1.0\nStartHTML:-1\nEndHTML:7\nStartFragment:000000045\nEndFragment:2147483647\nabc",
                  L"Version:0.9\r\nStartFragment:40\r\nEndFragment:39\r\n\xEF\xBB\xBF\xFF\xFE\xC3"});
    Mutator fragments({kFragments[0], kFragments[1], kFragments[2]}, 2);

    for (int round = 0; round < Mutator::GetRounds(); ++round)
    {
        const std::string bytes = data.NextBytes();
        if (const std::optional<ZoString> fragment = HtmlClipboardFormat::Read(bytes))
        {
            ASSERT_FALSE(fragment->IsEmpty()) << bytes;
            ASSERT_LE(fragment->GetLength(), static_cast<int>(bytes.size())) << bytes;
            ASSERT_EQ(*fragment, TrimmedLineBreaks(*fragment)) << bytes;
        }

        // What the system writes, it reads back whole, whatever the fragment holds.
        const ZoString fragment = fragments.Next();
        const ZoString expected = TrimmedLineBreaks(fragment);
        if (HasLoneSurrogate(fragment) || expected.StartsWith(L"\uFEFF"))
            continue;
        const std::optional<ZoString> read = HtmlClipboardFormat::Read(HtmlClipboardFormat::Write(fragment));
        ASSERT_EQ(read, expected.IsEmpty() ? std::nullopt : std::optional(expected)) << fragment.c_str();
    }
}
