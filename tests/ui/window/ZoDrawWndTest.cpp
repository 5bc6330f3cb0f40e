/*
 * Checks what windows paint by looking at pixels, either in a picture taken of a window or in a
 * CGDIBuffer that is drawn into directly. Swatch fills itself with one flat colour, so that the
 * area it covers can be counted. The tests cover inherited backgrounds, drawing on request, fades,
 * and the scopes that narrow the clip and shift the origin.
 */
#include "ui/window/ZoDrawWnd.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/VAnimationHelper.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndMessages.h"

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class Swatch : public ZoControlWnd
{
public:
    // Changing the colour repaints nothing by itself; the swatch has to be invalidated afterwards.
    COLORREF color = kRed;

    bool OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&) override
    {
        buffer.GetCanvas().FillRect(GetClientRect(), color);
        return true;
    }
};

using ZoDrawWndTest = WindowFixture;

TEST_F(ZoDrawWndTest, APartialRepaintDoesNotSqueezeTheBackground)
{
    ZoBoundaryPtr<IZoImage> gradient = CreateHostImage(kHostRect.Size());
    gradient->FillGradient(gradient->GetRect(), kRed, kBlue, kBlue, kRed);
    Host().GetBackground().SetImage(std::move(gradient));
    Host().Invalidate();
    const TestPicture whole = TestPicture::Of(Host());
    // The two points must differ, or a squeezed gradient could pass for the right one.
    ASSERT_NE(whole.At({50, 50}), whole.At({140, 90}));

    // Repaints the middle alone. A gradient fitted to this rectangle instead of the window would
    // differ from the whole picture, and an empty difference means that no pixel changed.
    Host().InvalidateRect({40, 40, 150, 100});
    EXPECT_EQ(TestPicture::Of(Host()).GetDifference(whole), ZoRect());
}

TEST_F(ZoDrawWndTest, GivesItsBufferBackWhenIdle)
{
    ASSERT_TRUE(Host().GetBuffer().HasCanvas());
    EXPECT_TRUE(TestPump::Until([&] { return !Host().GetBuffer().HasCanvas(); }));
}

TEST_F(ZoDrawWndTest, AChildShowsTheBackgroundOfTheFirstAncestorThatDraws)
{
    // The swatch covers x from 0 to 60 of the host, and the child begins at 40 + 10 = 50. So its
    // first 60 - 50 = 10 columns show red and the other 90 blue, straight through silent, which
    // draws nothing.
    AddControl<Swatch>({0, 0, 60, 400});
    Host().GetBackground().SetColor(kBlue);
    ZoSystemWnd silent;
    ZoControlsWnd child;
    ASSERT_TRUE(silent.Create(0, L"Draw Test", L"", WS_CHILD | WS_VISIBLE, {40, 40, 240, 240}, &Host()));
    ASSERT_TRUE(child.Create(0, L"Draw Test", L"", WS_CHILD | WS_VISIBLE, {10, 10, 110, 60}, &silent));

    const TestPicture picture = TestPicture::Of(child);
    EXPECT_EQ(picture.Count(kRed, {0, 0, 10, 50}), 10 * 50);
    EXPECT_EQ(picture.Count(kBlue), 90 * 50);

    CGDIBuffer surface;
    ASSERT_TRUE(surface.Create(100, 50));
    EXPECT_TRUE(child.DrawSkinElement(surface, child.GetClientRect(), L"No", L"Such", 0));
    // x = 50 lies past the ten red columns, so the inherited background is blue here. The canvas
    // gives alpha, red, green and blue from the highest byte down, whereas a COLORREF has red in
    // the lowest.
    EXPECT_EQ(surface.GetCanvas().GetPixel(50, 20), 0xFF0000FFu);
    EXPECT_FALSE(Host().DrawParentBackground(surface, child.GetClientRect(), ZoDrawWnd::NoParentBackground::LeaveAsIs));
}

TEST_F(ZoDrawWndTest, DrawsItsLookIntoADeviceContextOnRequest)
{
    AddControl<Swatch>({20, 30, 120, 80});
    CGDIBuffer target;
    ASSERT_TRUE(target.Create(50, 50));
    // The source is 10 by 10 and starts at the swatch's corner, so it lands on 5 to 14 of the
    // target: pixel 14 is the last one drawn and 15 stays untouched.
    const ZoDrawRequest request{.source = {20, 30, 30, 40}, .dc = target.GetCanvas().GetDC(), .destination = {5, 5}};
    EXPECT_EQ(Host().SendMessage(WM_ZO_DRAWINTO, reinterpret_cast<WPARAM>(&request)), 1);
    EXPECT_EQ(::GetPixel(request.dc, 14, 14), kRed);
    EXPECT_NE(::GetPixel(request.dc, 15, 15), kRed);
    EXPECT_EQ(Host().SendMessage(WM_ZO_DRAWINTO), 0);
}

TEST_F(ZoDrawWndTest, WithoutASkinTheBackgroundIsThePalettes)
{
    TestHost::Withhold(StandInService::Skin);
    CGDIBuffer surface;
    ASSERT_TRUE(surface.Create(10, 10));
    Host().DrawBackground(surface, {0, 0, 10, 10});
    EXPECT_EQ(::GetPixel(surface.GetCanvas().GetDC(), 5, 5), HostColor(Palette::DialogBack));
}

TEST_F(ZoDrawWndTest, TheOldLookFadesIntoTheNewOne)
{
    auto& swatch = AddControl<Swatch>({20, 30, 120, 80});
    // So long a duration that the old red has hardly faded when the picture is taken, although the
    // swatch itself is blue by then.
    swatch.RedrawAnimated(1'000'000);
    swatch.color = kBlue;
    swatch.Invalidate();
    EXPECT_GT(GetRValue(TestPicture::Of(swatch).At({5, 5})), 200);

    // The same rectangle again takes the running fade's place.
    swatch.RedrawAnimated(100);
    EXPECT_EQ(Host().GetAnimationHelper().GetAnimationCount(), 1);
    WaitForFades();
    EXPECT_EQ(TestPicture::Of(swatch).Count(kBlue), 100 * 50);
    // KillTimer fails when there is no such timer, so false shows that the timer stopped with the
    // last fade.
    EXPECT_FALSE(::KillTimer(Host().GetHandle(), ZoTimerId::kAnimation));
}

TEST(VAnimationHelperTest, OpacityFallsAlongASquareRoot)
{
    EXPECT_EQ(VAnimationHelper::GetOpacity(0, 200), 255);
    // 255 * (1 - sqrt(100 / 200)) is 74.7, cut to 74. Past the end the result stays at 0, and a
    // duration of 0 gives 0 as well.
    EXPECT_EQ(VAnimationHelper::GetOpacity(100, 200), 74);
    EXPECT_EQ(VAnimationHelper::GetOpacity(900, 200), 0);
    EXPECT_EQ(VAnimationHelper::GetOpacity(5, 0), 0);
}

TEST(CGDIBufferTest, ScopesNarrowTheClipAndShiftTheOrigin)
{
    CGDIBuffer buffer;
    ASSERT_TRUE(buffer.Create(40, 40));
    IZoImage& canvas = buffer.GetCanvas();
    {
        const ZoScopedClip outer(canvas, {10, 10, 30, 30});
        const ZoScopedOrigin origin(canvas, {10, 10});
        {
            // Counted from the shifted origin, this is 35 to 40 on the canvas and misses the outer
            // clip of 10 to 30, so the blue fill paints nothing.
            const ZoScopedClip outside(canvas, {25, 25, 30, 30});
            EXPECT_TRUE(outside.IsEmpty());
            canvas.Fill(kBlue, kOpaque);
        }
        // 15 becomes 25 on the canvas and the far edge is cut at 30, so red covers 25 to 29
        // however large the filled rectangle is.
        const ZoScopedClip inner(canvas, {15, 15, 99, 99});
        canvas.FillRect({-99, -99, 99, 99}, kRed);
    }
    ZoRect clip;
    // The scopes have undone themselves at the closing brace, and null says that no clip is left.
    EXPECT_EQ(canvas.GetClipRect(clip), nullptr);
    EXPECT_EQ(canvas.GetPixel(25, 25), 0xFFFF0000u);
    EXPECT_EQ(canvas.GetPixel(24, 24), 0u);
    EXPECT_EQ(canvas.GetPixel(30, 30), 0u);
}

} // namespace
