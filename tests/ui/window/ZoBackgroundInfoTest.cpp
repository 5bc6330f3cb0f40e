#include "ui/window/ZoBackgroundInfo.h"
#include "core/containers/ZoOwnership.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/window/CGDIBuffer.h"

#include <gtest/gtest.h>

namespace
{
using Kind = ZoBackgroundInfo::Kind;

constexpr ZoRect kFull{0, 0, 40, 40};
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr std::uint32_t kGreenPixel = 0xFF00FF00;

class ZoBackgroundInfoTest : public WindowFixture
{
protected:
    ZoBackgroundInfoTest() { EXPECT_TRUE(m_buffer.Create(kFull.Width(), kFull.Height())); }

    bool Paint(const ZoRect& update = {}) { return m_background.Paint(Host(), m_buffer, kFull, update); }
    std::uint32_t PixelAt(int x, int y) const { return m_buffer.GetCanvas().GetPixel(x, y); }

    CGDIBuffer m_buffer;
    ZoBackgroundInfo m_background;
};
} // namespace

TEST_F(ZoBackgroundInfoTest, AColourFillsOnlyWhatNeedsIt)
{
    m_background.SetColor(kGreen);
    EXPECT_TRUE(Paint({100, 100, 110, 110}));
    EXPECT_TRUE(Paint({10, 10, 20, 20}));
    EXPECT_EQ(PixelAt(10, 10), kGreenPixel);
    EXPECT_EQ(PixelAt(20, 20), 0u);

    EXPECT_TRUE(Paint());
    EXPECT_EQ(PixelAt(39, 39), kGreenPixel);
}

TEST_F(ZoBackgroundInfoTest, AnImageIsStretchedOverAllAndStaysItsOwnersWhenBorrowed)
{
    const ZoBoundaryPtr<IZoImage> image = CreateHostImage({2, 2});
    image->Fill(kGreen, kOpaque);
    m_background.SetImage(ZoOwnedPtr<IZoImage>(image.get(), ZoOwnership::Borrowed));

    EXPECT_TRUE(Paint({0, 0, 5, 5}));
    EXPECT_EQ(PixelAt(30, 30), kGreenPixel);

    m_background.Reset();
    EXPECT_EQ(m_background.GetKind(), Kind::None);
    EXPECT_TRUE(image->IsValid());
}

TEST_F(ZoBackgroundInfoTest, FailsWithoutItsImageOrSkinElement)
{
    m_background.SetKind(Kind::Image);
    EXPECT_FALSE(Paint());
    m_background.SetSkinElement(L"Frame", L"No Such Element", 0);
    EXPECT_FALSE(Paint());
    EXPECT_EQ(PixelAt(20, 20), 0u);

    m_background.SetSkinElement(L"Frame::Edit", L"Background", 0);
    EXPECT_TRUE(Paint());
    EXPECT_NE(PixelAt(20, 20), 0u);
}

TEST_F(ZoBackgroundInfoTest, ATopLevelWindowWithoutASkinGetsTheDialogColour)
{
    TestHost::Withhold(StandInService::Skin);
    Host().Invalidate();
    EXPECT_EQ(TestPicture::Of(Host()).At({20, 20}), HostColor(Palette::DialogBack));
}

TEST_F(ZoBackgroundInfoTest, ANativeChildShowsWhatItsNearestNativeAncestorDraws)
{
    Host().GetBackground().SetColor(kGreen);
    SpyControl& between = AddSpy(Host(), {10, 10, 100, 100});
    ZoControlsWnd child;
    ASSERT_TRUE(child.Create(0, L"Test Window", L"", WS_CHILD | WS_VISIBLE, {20, 20, 60, 60}, &between));
    m_background.SetKind(Kind::Parent);

    EXPECT_TRUE(m_background.Paint(between, m_buffer, kFull, kFull));
    EXPECT_EQ(PixelAt(39, 39), 0u);

    EXPECT_TRUE(m_background.Paint(child, m_buffer, kFull, kFull));
    EXPECT_EQ(PixelAt(39, 39), kGreenPixel);
}
