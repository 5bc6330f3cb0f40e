#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr ZoSize kCanvasSize(90, 30);

std::vector<std::uint32_t> Render(IZoSkinElement& element, int state)
{
    const ZoBoundaryPtr<IZoImage> canvas = CreateHostImage(kCanvasSize);
    EXPECT_TRUE(element.Draw(*canvas, canvas->GetRect(), state));
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kCanvasSize.Height(); ++y)
    {
        for (int x = 0; x < kCanvasSize.Width(); ++x)
            pixels.push_back(canvas->GetPixel(x, y));
    }
    return pixels;
}
} // namespace

TEST(Skin, EveryStateOfAControlLooksDifferent)
{
    const struct
    {
        const wchar_t* section;
        const wchar_t* name;
        std::size_t states;
    } elements[] = {
        {L"Frame", L"Button", 4},   {L"frame", L"checkbox", 8},           {L"Frame::Edit", L"Background", 4},
        {L"List", L"Selection", 5}, {L"List", L"HeaderBar", 3},           {L"Tree", L"ExpandButton", 2},
        {L"Menu", L"Item", 2},      {L"Scrollbar", L"VerticalHandle", 4},
    };
    for (const auto& expected : elements)
    {
        IZoSkinElement* element = FindSkinElement(expected.section, expected.name);
        ASSERT_NE(element, nullptr) << expected.name;
        std::set<std::vector<std::uint32_t>> looks;
        for (int state = 0; state < element->GetStateCount(); ++state)
            looks.insert(Render(*element, state));
        EXPECT_EQ(looks.size(), expected.states) << expected.name;
    }
    EXPECT_EQ(FindSkinElement(L"Frame", L"Butto"), nullptr);
}

TEST(Skin, ElementsFollowTheScaleAndTheOpacityOfTheirImage)
{
    IZoSkinElement& button = *FindSkinElement(L"Frame", L"Button");
    EXPECT_EQ(button.GetImageSize(), ZoSize(75, 23));
    TestHost::SetScale(2.0);
    EXPECT_EQ(button.GetImageSize(), ZoSize(150, 46));

    button.GetImage()->SetOpacity(100);
    const std::size_t middle = kCanvasSize.Width() * kCanvasSize.Height() / 2 + kCanvasSize.Width() / 2;
    EXPECT_EQ(Render(button, ZoSkinState::kNormal)[middle] >> 24, 100u);
    button.GetImage()->SetOpacity(kOpaque);
}

TEST(Skin, WhatIsDrawnOnAClearedCanvasIsOpaque)
{
    EXPECT_FALSE(FindSkinElement(L"Menu", L"Back")->IsTransparent());
    EXPECT_FALSE(FindSkinElement(L"Scrollbar", L"VerticalBackground")->IsTransparent());
    EXPECT_TRUE(FindSkinElement(L"List", L"Lasso")->IsTransparent());
}
