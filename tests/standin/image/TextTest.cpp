#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "ui/window/ZoFontDescriptor.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr int kCell = TestHost::kFixedCharWidth;
constexpr int kLine = TestHost::kFixedLineHeight;

ZoRect FindInk(const IZoImage& image)
{
    ZoRect ink;
    for (int y = 0; y < image.GetSize().Height(); ++y)
    {
        for (int x = 0; x < image.GetSize().Width(); ++x)
            ink = image.GetPixel(x, y) != 0 ? ink.Union({x, y, x + 1, y + 1}) : ink;
    }
    return ink;
}

ZoRect InkOf(const wchar_t* text, const ZoRect& rect, std::uint32_t flags)
{
    const auto canvas = CreateHostImage({200, 60});
    canvas->DrawText(text, rect, 0, nullptr, flags);
    return FindInk(*canvas);
}
} // namespace

TEST(Text, MeasuresLinesAndWrapsBetweenWords)
{
    TestHost::UseFixedWidthFont();
    const struct
    {
        const wchar_t* text;
        std::uint32_t flags;
        int maxCells;
        ZoSize cells;
    } cases[] = {
        {L"", 0, 9, {0, 1}},
        {L" ", 0, 9, {1, 1}},
        {L"ab\r\n\r\nabc", 0, 9, {3, 3}},
        {L"one two three", 0, 7, {7, 2}},
        {L"one two three", 0, 6, {5, 3}},
        {L"unbroken", 0, 3, {3, 3}},
        {L"one two three", ZoTextFlags::kSingleLine, 6, {13, 1}},
        {L"&a&&", 0, 9, {4, 1}},
        {L"&a&&", ZoTextFlags::kMnemonics, 9, {2, 1}},
        {L"\U0001F4A1", 0, 9, {1, 1}},
        {L"<&font size=\"200%\">ab</font>", 0, 9, {4, 2}},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(GetHostFontFactory().MeasureText(test.text, nullptr, test.flags, test.maxCells * kCell),
                  ZoSize(test.cells.cx * kCell, test.cells.cy * kLine))
            << test.text;
    }
}

TEST(Text, TheRealFontAddsUpPerCharacter)
{
    IZoFontFactory& fonts = GetHostFontFactory();
    EXPECT_EQ(fonts.MeasureText(L"AVi").cx,
              fonts.MeasureText(L"A").cx + fonts.MeasureText(L"V").cx + fonts.MeasureText(L"i").cx);
    EXPECT_LT(fonts.MeasureText(L"i").cx, fonts.MeasureText(L"A").cx);
    EXPECT_LE(fonts.GetDefaultFont()->GetHeight(), 15);
}

TEST(Text, IsAlignedAndClippedInItsRectangle)
{
    TestHost::UseFixedWidthFont();
    const ZoRect rect(10, 10, 10 + 9 * kCell, 10 + 3 * kLine);
    const ZoRect ink = InkOf(L"H", rect, 0);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(InkOf(L"H", rect, ZoTextFlags::kCenter | ZoTextFlags::kVCenter), ink.Shifted(4 * kCell, kLine));
    EXPECT_EQ(InkOf(L"H", rect, ZoTextFlags::kRight | ZoTextFlags::kBottom), ink.Shifted(8 * kCell, 2 * kLine));
    EXPECT_GT(InkOf(L"&H", rect, ZoTextFlags::kMnemonics).bottom, ink.bottom);

    const ZoRect tight(10, 10, 30, 18);
    const ZoRect clipped = InkOf(L"HHHHHH", tight, 0);
    EXPECT_FALSE(clipped.IsEmpty());
    EXPECT_EQ(clipped.Union(tight), tight);
}

TEST(Text, ReportsTheWidthItNeedsEvenWhenItIsCut)
{
    TestHost::UseFixedWidthFont();
    const auto canvas = CreateHostImage({200, 60});
    ZoRect rect(5, 0, 5 + 4 * kCell + 3, kLine + 5);
    canvas->DrawTextInRect(L"one two three", rect, 0, nullptr, ZoTextFlags::kVCenter | ZoTextFlags::kEllipsis);
    EXPECT_EQ(rect, ZoRect(5, 0, 5 + 13 * kCell, kLine + 5));
    EXPECT_EQ(FindInk(*canvas), InkOf(L"one\u2026", rect, ZoTextFlags::kVCenter));
}

TEST(Text, DescriptorsRoundTripAndAnySizeGivesAFont)
{
    IZoFontFactory& fonts = GetHostFontFactory();
    ZoFontDescriptor wanted;
    wanted.faceName = L"Some Face";
    wanted.weight = ZoFontDescriptor::kBoldWeight;
    wanted.height = 10.44;
    IZoFont* font = fonts.CreateFromDescriptor(wanted);
    ZoFontDescriptor found;
    ASSERT_TRUE(font->GetDescriptor(found));
    font->Release();
    EXPECT_EQ(std::tie(found.faceName, found.weight, found.height),
              std::tie(wanted.faceName, wanted.weight, wanted.height));

    for (const int percent : {INT_MIN, 0, INT_MAX})
    {
        font = fonts.CreateFont(percent, UINT_MAX, /*italic=*/true);
        EXPECT_GT(font->GetHeight(), 0);
        EXPECT_LT(fonts.MeasureText(L"W", font).cy, 1000);
        font->Release();
    }
}

TEST(Text, ThreadsDrawOnOneCanvasAsOneThreadWould)
{
    constexpr int kRows = 8;
    const auto canvas = CreateHostImage({200, kRows * kLine});
    {
        std::vector<std::jthread> workers;
        for (int row = 0; row < kRows; ++row)
            workers.emplace_back([&, row] {
                canvas->DrawText(L"Küche Ωμέγα Свет 42", {0, row * kLine, 200, (row + 1) * kLine}, 0, nullptr, 0);
            });
    }

    const auto alone = CreateHostImage({200, kLine});
    alone->DrawText(L"Küche Ωμέγα Свет 42", alone->GetRect(), 0, nullptr, 0);
    ASSERT_FALSE(FindInk(*alone).IsEmpty());
    for (int y = 0; y < kRows * kLine; ++y)
    {
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(canvas->GetPixel(x, y), alone->GetPixel(x, y % kLine)) << x << ", " << y;
    }
}
