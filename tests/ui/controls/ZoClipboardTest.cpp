/*
 * Tests the HTML clipboard format on plain bytes, then the real system clipboard with text and
 * HTML. The clipboard is shared by the whole desktop, so these tests overwrite its content, and
 * another program using it at the same time can disturb them. An absent format reads as no value,
 * which is distinct from empty text.
 */
#include "ui/controls/ZoClipboard.h"

#include "ui/controls/HtmlClipboardFormat.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace
{
// As another program would: exactly these bytes, and nothing else on the clipboard.
void PutBytes(UINT format, std::string_view bytes)
{
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // SetClipboardData wants a movable block. Once it succeeds the system owns the block, so it is
    // not freed here.
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    bytes.copy(static_cast<char*>(::GlobalLock(block)), bytes.size());
    ::GlobalUnlock(block);
    EXPECT_NE(::SetClipboardData(format, block), nullptr);
    ::CloseClipboard();
}

TEST(HtmlClipboardFormatTest, OffsetsCountBytes)
{
    // The header is 97 bytes long. The fragment offsets take in the line breaks around the text:
    // 134 to 141 is 2 + 3 + 2 bytes.
    EXPECT_EQ(HtmlClipboardFormat::Write(L"abc"),
              "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000178\r\nStartFragment:00000134\r\n"
              "EndFragment:00000141\r\n<html>\r\n<body>\r\n<!--StartFragment -->\r\nabc\r\n<!--EndFragment -->\r\n"
              "</body>\r\n</html>");

    // Three UTF-16 units become 2 + 4 bytes in UTF-8, so the end is 134 + 2 + 6 + 2 = 144.
    const std::string wide = HtmlClipboardFormat::Write(L"\u00E9\U0001F4A1");
    EXPECT_NE(wide.find("EndFragment:00000144"), std::string::npos);
    EXPECT_NE(wide.find("\xC3\xA9\xF0\x9F\x92\xA1"), std::string::npos);
}

TEST(HtmlClipboardFormatTest, NoOffsetIsTrusted)
{
    // In the first two rows the header is 45 bytes long. An end past the data is cut to it, a
    // missing or negative start counts as 0, and a byte that is not valid UTF-8 is still read as a
    // character. Bytes 11 to 12 hold just a line break, which leaves nothing. A null fragment
    // stands for no result.
    const std::pair<std::string_view, const wchar_t*> cases[] = {
        {"version:1.0\nStartFragment: 45\nEndFragment:47\nabc", L"ab"},
        {"Version:0.9\nStartFragment:45\nEndFragment:999\ncaf\xE9", L"caf\u00E9"},
        {"Version:0.9\nEndFragment:7", L"Version"},
        {"Version:0.9\nStartFragment:-2147483647\nEndFragment:3", L"Ver"},
        {"Version:0.9\nStartFragment:99999999999\nEndFragment:-5\n", nullptr},
        {"Version:0.9\nStartFragment:9\nEndFragment:", nullptr},
        {"Version:0.9\nStartFragment:11\nEndFragment:12\n", nullptr},
        {"Version:2.0\nEndFragment:7\n", nullptr},
        {"Vers", nullptr},
    };
    for (const auto& [data, fragment] : cases)
        EXPECT_EQ(HtmlClipboardFormat::Read(data), fragment ? std::optional<ZoString>(fragment) : std::nullopt) << data;
}

TEST(ZoClipboardTest, TextAndHtmlTravelTogether)
{
    // The end marker inside the fragment shows that the reader goes by offsets and does not search
    // for markers; %s must come through as plain characters.
    const ZoString fragment = L"<b>caf\u00E9 \U0001F4A1</b><!--EndFragment --> 100%s";
    ASSERT_TRUE(ZoSetClipboardText(L"caf\u00E9\r\n\u4E2D"));
    // Adding HTML keeps the text set before it, while setting text, even empty text, drops the
    // HTML.
    ASSERT_TRUE(ZoSetClipboardHTML(fragment));
    EXPECT_EQ(ZoGetClipboardText(), L"caf\u00E9\r\n\u4E2D");
    EXPECT_EQ(ZoGetClipboardHTML(), fragment);

    ASSERT_TRUE(ZoSetClipboardText({}));
    EXPECT_EQ(ZoGetClipboardText(), L"");
    EXPECT_EQ(ZoGetClipboardHTML(), std::nullopt);
}

TEST(ZoClipboardTest, ReadsWhatOtherProgramsLeave)
{
    // The length is given so that the terminating zero is part of the data.
    PutBytes(CF_TEXT, std::string_view("caf\xE9\0", 5));
    EXPECT_EQ(ZoGetClipboardText(), L"caf\u00E9");

    PutBytes(::RegisterClipboardFormatW(L"HTML Format"), "Version:0.9\nStartFragment:45\nEndFragment:999\nno end");
    EXPECT_EQ(ZoGetClipboardHTML(), L"no end");
    EXPECT_EQ(ZoGetClipboardText(), std::nullopt);
}

TEST(ZoClipboardTest, FailsWhileAnotherHoldsTheClipboard)
{
    ASSERT_TRUE(ZoSetClipboardText(L"kept"));
    std::promise<bool> opened;
    std::promise<void> done;
    std::thread other([&] {
        // OpenClipboard refuses while another window has the clipboard open, so the other thread
        // needs a window of its own.
        const HWND window =
            ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        opened.set_value(::OpenClipboard(window));
        done.get_future().wait();
        ::CloseClipboard();
        ::DestroyWindow(window);
    });

    // Expectations rather than assertions from here on: an early return would destroy a thread
    // that is still joinable, and that ends the process.
    EXPECT_TRUE(opened.get_future().get());
    EXPECT_FALSE(ZoSetClipboardText(L"lost"));
    EXPECT_FALSE(ZoSetClipboardHTML(L"lost"));
    EXPECT_EQ(ZoGetClipboardText(), std::nullopt);
    done.set_value();
    // Only after the join is the clipboard sure to be closed again.
    other.join();
    EXPECT_EQ(ZoGetClipboardText(), L"kept");
}
} // namespace
