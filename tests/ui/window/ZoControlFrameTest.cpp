#include "ui/window/ZoControlFrame.h"

#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoSkin.h"
#include "core/host/api/IZoSkinElement.h"
#include "core/system/ZoOSVersion.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoPopupTransparency.h"
#include "ui/window/ZoSkinCreationGuard.h"

namespace
{

constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr ZoRect kFrame{0, 0, 100, 24};

class ZoControlFrameTest : public WindowFixture
{
protected:
    ZoControlFrameTest() { EXPECT_TRUE(m_surface.Create(kFrame.Width(), kFrame.Height())); }

    // The colour that the drawing leaves at a point of a fresh surface.
    COLORREF Paint(const std::function<void(IZoImage&)>& draw, const ZoPoint& point = kFrame.Center())
    {
        m_surface.GetCanvas().Fill(kUntouched, kOpaque);
        draw(m_surface.GetCanvas());
        return ::GetPixel(m_surface.GetCanvas().GetDC(), point.x, point.y);
    }

    CGDIBuffer m_surface;
};

TEST_F(ZoControlFrameTest, ARowTakesTheImageOrElseTheColourOfItsState)
{
    constexpr ZoSkinnedFrameColors kColors{.normal = 0, .selected = 0xFFFFFF, .hot = 0x00FF00};
    const struct
    {
        ZoSkinnedFrameState state;
        int image;
        COLORREF color;
    } cases[] = {
        {{.selected = true, .focused = true, .hot = true}, 0, 0xFFFFFF},
        {{.selected = true, .hot = true}, 1, 0x7D7D7D},
        {{.focused = true, .hot = true}, 2, 0x00FF00},
        {{.focused = true}, 3, kUntouched},
        {{.selected = true, .disabled = true}, 4, HostColor(Palette::ListDisabledBack, L"List")},
    };
    for (const auto& test : cases)
    {
        const auto drawWith = [&](const wchar_t* item) {
            return Paint([&](IZoImage& canvas) {
                EXPECT_TRUE(DrawSkinnedFrame(canvas, kFrame, test.state, kColors, L"List", item, ZoFrameFill::None));
            });
        };
        EXPECT_EQ(drawWith(L"No such element"), test.color) << test.image;
        EXPECT_EQ(drawWith(L"Selection"), Paint([&](IZoImage& canvas) {
                      FindSkinElement(L"List", L"Selection")->Draw(canvas, kFrame, test.image);
                  }));
    }

    // The element has one image only, so the fill underneath is all there is.
    EXPECT_EQ(Paint([&](IZoImage& canvas) {
                  DrawSkinnedFrame(canvas, kFrame, {.hot = true}, kColors, L"Frame", L"DialogBack",
                                   ZoFrameFill::NormalFirst);
              }),
              kColors.normal);
}

TEST_F(ZoControlFrameTest, AComboFrameHasABackgroundAndAnOptionalArrow)
{
    const auto drawWith = [&](const ZoComboFrameOptions& options, const ZoPoint& point) {
        return Paint([&](IZoImage&) { DrawComboFrame(m_surface, kFrame, L"", options); }, point);
    };
    const ZoPoint onArrow(kFrame.right - 2 - GetScaledScrollbarWidth() / 2, kFrame.Center().y);
    EXPECT_NE(drawWith({.withArrow = true}, onArrow), drawWith({}, onArrow));
    EXPECT_EQ(drawWith({.plainColors = true}, {50, 0}), HostColor(Palette::PlainComboBack));
    EXPECT_NE(drawWith({.hot = true, .plainColors = true}, {50, 0}), HostColor(Palette::PlainComboBack));

    TestHost::Withhold(StandInService::Skin);
    EXPECT_EQ(drawWith({}, onArrow), kUntouched);
    EXPECT_FALSE(
        DrawSkinnedFrame(m_surface.GetCanvas(), kFrame, {}, {}, L"List", L"Selection", ZoFrameFill::NormalFirst));
}

TEST_F(ZoControlFrameTest, MetricsFollowTheTranslatedTextAndTheScale)
{
    TestHost::UseFixedWidthFont();
    TestHost::AddTranslation(L"Go", L"Twelve chars");
    EXPECT_EQ(CalcFramedControlSize(L"", L"Frame", L"Button"), ZoSize(75, 23));
    EXPECT_EQ(CalcFramedControlSize(L"Go", L"Frame", L"Button"), ZoSize(12 * TestHost::kFixedCharWidth + 20, 23));

    TestHost::SetScale(2.0);
    EXPECT_EQ(CalcFramedControlSize(L"", L"Frame", L"Button"), ZoSize(150, 46));
    EXPECT_EQ(GetEditFrameInsets(), ZoRect(10, 6, 10 + ::GetSystemMetrics(SM_CXVSCROLL), 6));
}

TEST_F(ZoControlFrameTest, DisabledComesBeforePressedAndPressedBeforeHot)
{
    EXPECT_EQ(GetControlFrameColors({.enabled = false, .pressed = true}).state, ZoSkinState::kDisabled);
    EXPECT_EQ(GetControlFrameColors({.pressed = true, .hot = true}).state, ZoSkinState::kPressed);
    EXPECT_EQ(GetControlFrameColors({.hot = true}).state, ZoSkinState::kHot);
}

TEST_F(ZoControlFrameTest, TheSkinsCreationFlagIsClearedForAScope)
{
    GetHostSkin()->SetCreationFlag(true);
    {
        const ZoSkinCreationGuard guard;
        EXPECT_FALSE(GetHostSkin()->GetCreationFlag());
    }
    EXPECT_TRUE(GetHostSkin()->GetCreationFlag());
}

TEST(ZoPopupTransparencyTest, ReadsTheSetting)
{
    EXPECT_EQ(ZoGetPopupTransparencyMode(), ZoGetDefaultPopupTransparencyMode(GetOSVersion()));
    OpenHostSettings(kHostPropertiesKey)->WriteInt(L"General - Popup Transparency Mode", 2);
    EXPECT_EQ(ZoGetPopupTransparencyMode(), kPopupTransparencyOff);
}

TEST(ZoPopupTransparencyTest, DefaultsToOneWithoutDesktopComposition)
{
    const struct
    {
        int osVersion;
        int expected;
    } cases[] = {
        {0, 1},
        {OSVersion::kWindowsXP, 1},
        {OSVersion::kWindowsServer2003, 1},
        {OSVersion::kWindowsVista, 0},
        {OSVersion::kWindows10, 0},
        {1999, 0},
        {2000, 1},
    };
    for (const auto& [osVersion, expected] : cases)
        EXPECT_EQ(ZoGetDefaultPopupTransparencyMode(osVersion), expected) << osVersion;
}

} // namespace
