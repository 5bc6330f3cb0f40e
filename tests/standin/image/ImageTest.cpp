#include "core/host/HostServices.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The image as text, with '|' between its rows: '.' is transparent, 'R' red, 'B' blue and '?' anything else.
std::string Picture(const IZoImage& image)
{
    std::string text;
    for (int y = 0; y < image.GetSize().Height(); ++y)
    {
        text += y > 0 ? "|" : "";
        for (int x = 0; x < image.GetSize().Width(); ++x)
        {
            const std::uint32_t pixel = image.GetPixel(x - image.GetOrigin().x, y - image.GetOrigin().y);
            text += pixel == 0 ? '.' : pixel == 0xFFFF0000 ? 'R' : pixel == 0xFF0000FF ? 'B' : '?';
        }
    }
    return text;
}
} // namespace

TEST(Image, DrawingAndTheClipAreRelativeToTheOrigin)
{
    const auto canvas = CreateHostImage({4, 3});
    canvas->SetClipRect({1, 0, 4, 2});
    canvas->SetOrigin({2, 1});
    ZoRect clip;
    ASSERT_NE(canvas->GetClipRect(clip), nullptr);
    EXPECT_EQ(clip, ZoRect(-1, -1, 2, 1));

    canvas->FillRect({}, kBlue);
    canvas->FillRect({0, 0, 100, 100}, kRed | 0x7F000000);
    canvas->FillRect({50, 50, 60, 60}, kRed);
    EXPECT_EQ(Picture(*canvas), ".BBB|.BRR|....");

    canvas->SetClipRect({});
    EXPECT_EQ(canvas->GetClipRect(clip), nullptr);
    canvas->FillRect({}, 0, kTransparent, kOpaque);
    EXPECT_EQ(Picture(*canvas), "....|....|....");
}

TEST(Image, LinesLeaveOutTheirEnd)
{
    const auto canvas = CreateHostImage({3, 3});
    canvas->DrawLine(0, 0, 2, 2, kRed);
    canvas->DrawLine(2, 0, 0, 0, kBlue);
    EXPECT_EQ(Picture(*canvas), "RBB|.R.|...");
    canvas->Draw3dRect(canvas->GetRect(), kRed, kBlue);
    EXPECT_EQ(Picture(*canvas), "RRB|RRB|BBB");
}

TEST(Image, TheDrawModeDecidesHowAlphaAndOpacityCount)
{
    const auto source = CreateHostImage({1, 1});
    source->Fill(kRed, 128);
    source->SetOpacity(128);
    const std::pair<ZoDrawMode, std::uint32_t> cases[] = {{ZoDrawMode::Copy, 0x80FF0000},
                                                          {ZoDrawMode::KeepAlpha, 0x40FF0000},
                                                          {ZoDrawMode::Blend, 0xFF4000BF},
                                                          {ZoDrawMode::Default, 0xFF4000BF}};
    for (const auto& [mode, pixel] : cases)
    {
        const auto canvas = CreateHostImage({3, 3});
        canvas->Fill(kBlue, kOpaque);
        source->SetDrawMode(mode);
        source->DrawTo(*canvas, canvas->GetRect());
        EXPECT_EQ(canvas->GetPixel(2, 2), pixel) << static_cast<int>(mode);
    }
}

TEST(Image, ASourceRectangleMayReachOutsideTheImage)
{
    const auto source = CreateHostImage({2, 1});
    source->Fill(kRed, kOpaque);
    const auto canvas = CreateHostImage({4, 3});
    source->CopyRectTo(*canvas, canvas->GetRect(), {-1, -1, 3, 2});
    EXPECT_EQ(Picture(*canvas), "....|.RR.|....");
}

TEST(Image, ACopiedFrameKeepsItsMarginsWhenStretched)
{
    const auto strip = CreateHostImage({6, 3});
    strip->Draw3dRect({3, 0, 6, 3}, kRed, kBlue);
    strip->SetFrameLayout(2, {1, 1, 1, 1});
    const auto copy = CreateHostImage();
    ASSERT_TRUE(copy->CopyFrom(*strip));

    const auto canvas = CreateHostImage({7, 4});
    copy->DrawFrame(*canvas, canvas->GetRect(), 1);
    EXPECT_EQ(Picture(*canvas), "RRRRRRB|R.....B|R.....B|BBBBBBB");
}

TEST(Image, ABlitTouchesOnlyItsDestination)
{
    const auto window = CreateHostImage();
    window->SetGDIBufferMode(true);
    ASSERT_TRUE(window->Create(3, 3) && window->HasDC());
    const auto source = CreateHostImage({4, 4});
    source->Fill(kBlue, kOpaque);
    source->FillRect({1, 1, 2, 2}, kRed);

    source->BlitToDC(window->GetDC(), {1, 0, 3, 2}, {1, 1, 3, 3});
    ::GdiFlush();
    window->SetAlpha(kOpaque, {1, 0, 3, 2});
    EXPECT_EQ(Picture(*window), ".RB|.BB|...");
}

TEST(Image, CreateKeepsThePixelsAtTheSameSizeAndRefusesAbsurdOnes)
{
    const auto canvas = CreateHostImage({2, 1});
    canvas->Fill(kRed, kOpaque);
    ASSERT_TRUE(canvas->Create(2, 1));
    EXPECT_EQ(Picture(*canvas), "RR");
    EXPECT_FALSE(canvas->Create(INT_MAX, INT_MAX));
    EXPECT_FALSE(canvas->Create(0, 5));
    EXPECT_FALSE(canvas->IsValid());
}
