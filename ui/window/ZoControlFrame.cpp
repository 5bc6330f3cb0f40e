/*
 * Paints row backgrounds and the frames of combo boxes and edit controls, and works out the sizes
 * that go with them. The painters first reduce a control's flags to a single state, which then
 * picks both the colour and the skin image. Without a host skin they return false before drawing,
 * which leaves the painting to the caller. The text insets and the arrow use the same scrollbar
 * width, so a change to one affects the other.
 */
#include "ui/window/ZoControlFrame.h"

#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoScaling.h"
#include "core/host/api/IZoSkin.h"
#include "core/host/api/IZoSkinElement.h"
#include "ui/window/CGDIBuffer.h"

#include <algorithm>

namespace
{

// Pixels at 96 DPI.
constexpr ZoSize kStandardButtonSize{75, 23};
// Added once to the text's size, so it covers both sides together, while kEditInset applies to
// each side.
constexpr ZoSize kFramePadding{20, 8};
constexpr ZoSize kEditInset{5, 3};
constexpr int kDefaultArrowBorder = 2;

// As a state, it has DrawComboBackground fill with the plain colour even where the skin has an
// element.
constexpr int kNoSkinImage = -1;

// 63/128 of the way from one colour to the other.
COLORREF MixColors(COLORREF from, COLORREF to)
{
    constexpr COLORREF kOpaqueByte = 0xFF000000;
    constexpr int kShareOfTo = 63;
    constexpr int kShareShift = 7; // in 128ths
    // The differences are signed and the shift rounds down: from 0 to 255 gives 125, from 255 to 0
    // gives 129. RGB leaves the top byte 0, so the opaque byte is added afterwards.
    const auto mix = [](int a, int b) { return a + (((b - a) * kShareOfTo) >> kShareShift); };
    return kOpaqueByte | RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                             mix(GetBValue(from), GetBValue(to)));
}

int GetSelectionState(const ZoSkinnedFrameState& state)
{
    // The order sets the precedence: disabled beats selected, and selected beats hot, so a
    // selected row does not change under the mouse. Focus counts only together with selection.
    if (state.disabled)
        return ZoSelectionState::kDisabled;
    if (state.selected)
        return state.focused ? ZoSelectionState::kSelectedFocused : ZoSelectionState::kSelected;
    return state.hot ? ZoSelectionState::kHot : ZoSelectionState::kNormal;
}

COLORREF GetSelectionColor(int state, const ZoSkinnedFrameColors& colors, const wchar_t* section)
{
    switch (state)
    {
    case ZoSelectionState::kDisabled:
        return ZoChooseColor(colors.disabled, Palette::ListDisabledBack, section);
    case ZoSelectionState::kSelectedFocused:
        return ZoChooseColor(colors.selected, Palette::ListSelection, section);
    case ZoSelectionState::kSelected:
        // Both ends are resolved before mixing, because kPaletteColor is a marker and not a colour
        // to calculate with. The recursion goes one level deep, as neither of these states asks
        // for another.
        return MixColors(GetSelectionColor(ZoSelectionState::kNormal, colors, section),
                         GetSelectionColor(ZoSelectionState::kSelectedFocused, colors, section));
    case ZoSelectionState::kHot:
        return ZoChooseColor(colors.hot, Palette::ListHotBack, section);
    default:
        return ZoChooseColor(colors.normal, Palette::ListBack, section);
    }
}

void DrawComboBackground(IZoImage& canvas, const ZoRect& rect, const ZoControlFrameColors& colors, bool comboBox)
{
    // A combo box falls back on the edit control's element if the skin has none of its own.
    IZoSkinElement* element = comboBox ? FindSkinElement(L"Frame::ComboBox", L"Background") : nullptr;
    if (!element)
        element = FindSkinElement(L"Frame::Edit", L"Background");

    if (element && colors.state != kNoSkinImage)
        element->Draw(canvas, rect, colors.state);
    else
        canvas.FillRect(rect, colors.background);
}

void DrawComboArrow(IZoImage& canvas, const ZoRect& rect, const IZoSkin& skin, int state)
{
    IZoSkinElement* arrow = FindSkinElement(L"Frame", L"ComboBox");
    if (!arrow)
        return;

    const int border = skin.GetInt(L"Frame", L"ComboBox::ArrowBorder", kDefaultArrowBorder, /*inherit=*/true,
                                   /*inheritSection=*/true, /*isPixels=*/true);
    // The arrow sits at the right, inside the border: in a frame 100 wide with a border of 2 and a
    // scrollbar width of 17, it runs from 81 to 98.
    ZoRect arrowRect = rect.Deflated(border, border);
    arrowRect.left = arrowRect.right - GetScaledScrollbarWidth();
    arrow->Draw(canvas, arrowRect, state);
}

} // namespace

COLORREF ZoChooseColor(COLORREF color, Palette fallback, const wchar_t* context)
{
    // All 32 bits are compared, so white with a top byte of 0 is an ordinary colour and is
    // returned as it is.
    return color == kPaletteColor ? HostColor(fallback, context) : color;
}

bool DrawSkinnedFrame(IZoImage& canvas, const ZoRect& rect, const ZoSkinnedFrameState& state,
                      const ZoSkinnedFrameColors& colors, const wchar_t* section, const wchar_t* item, ZoFrameFill fill)
{
    const bool fillFirst = fill == ZoFrameFill::NormalFirst;
    if (!GetHostSkin())
        return false;

    const int selectionState = GetSelectionState(state);
    if (IZoSkinElement* element = FindSkinElement(section, item))
    {
        // The fill must come before the image, so that it shows through where the image is
        // transparent.
        if (fillFirst)
            canvas.FillRect(rect, GetSelectionColor(ZoSelectionState::kNormal, colors, section));
        // An element may have fewer images than there are states. With 3 images, states from 3 up
        // draw none and leave what is already there.
        if (selectionState < element->GetStateCount())
            element->Draw(canvas, rect, selectionState);
    }
    else if (fillFirst || selectionState != ZoSelectionState::kNormal)
    {
        // Without an element, one fill in the state's colour does for both layers. A normal state
        // without NormalFirst does not get here, so what lies beneath stays visible.
        canvas.FillRect(rect, GetSelectionColor(selectionState, colors, section));
    }
    // True tells that there is a skin, even if nothing had to be drawn.
    return true;
}

ZoControlFrameColors GetControlFrameColors(const ZoControlState& state)
{
    // Disabled is tested first, then pressed, then hot, so a control pressed under the mouse looks
    // pressed. The enabled states share one background and differ in text colour and skin state.
    if (!state.enabled)
        return {HostColor(Palette::ControlDisabledText), HostColor(Palette::ControlDisabledBack),
                ZoSkinState::kDisabled};

    const COLORREF background = HostColor(Palette::ControlBack);
    if (state.pressed)
        return {HostColor(Palette::ControlPressedText), background, ZoSkinState::kPressed};
    if (state.hot)
        return {HostColor(Palette::ControlHotText), background, ZoSkinState::kHot};
    return {HostColor(Palette::ControlText), background, ZoSkinState::kNormal};
}

bool DrawComboFrame(CGDIBuffer& surface, const ZoRect& rect, const ZoString& text, const ZoComboFrameOptions& options)
{
    const IZoSkin* skin = GetHostSkin();
    if (!skin)
        return false;

    ZoControlFrameColors colors =
        GetControlFrameColors({.enabled = options.enabled, .pressed = options.pressed, .hot = options.hot});
    // Hot and pressed controls keep their skin image, so a plain combo box still responds to the
    // mouse.
    if (options.plainColors && colors.state == ZoSkinState::kNormal)
        colors = {HostColor(Palette::PlainComboText), HostColor(Palette::PlainComboBack), kNoSkinImage};

    IZoImage& canvas = surface.GetCanvas();
    DrawComboBackground(canvas, rect, colors, options.comboBox);
    if (options.withArrow)
        DrawComboArrow(canvas, rect, *skin, colors.state);
    if (!text.IsEmpty())
    {
        const std::uint32_t flags = ZoTextFlags::kVCenter | (options.noEllipsis ? 0 : ZoTextFlags::kEllipsis);
        // The insets keep the arrow's room free even when no arrow is drawn, so the text area is
        // the same either way.
        canvas.DrawTextSimple(text.c_str(), rect.Deflated(GetEditFrameInsets()), colors.text, nullptr, flags);
    }
    // This comes last so that the whole frame ends up opaque, whatever the image and the text did
    // to the alpha channel.
    canvas.SetAlpha(kOpaque, rect);
    return true;
}

int GetScaledScrollbarWidth()
{
    // The metric comes from the system and is not a 96 DPI constant like those above, so it is
    // scaled in a mode of its own.
    return GetHostScaling().Scale(::GetSystemMetrics(SM_CXVSCROLL), ZoScaleMode::SystemMetric);
}

ZoRect GetEditFrameInsets()
{
    const int horizontal = ZoScale(kEditInset.cx);
    const int vertical = ZoScale(kEditInset.cy);
    // These are four distances and not a position. At 96 DPI with a scrollbar width of 17 they are
    // 5, 3, 22 and 3; an arrow with the default border takes 19 on the right, which leaves 3
    // between it and the text.
    return {horizontal, vertical, horizontal + GetScaledScrollbarWidth(), vertical};
}

ZoSize CalcFramedControlSize(const ZoString& text, const wchar_t* section, const wchar_t* item)
{
    const IZoSkinElement* element = FindSkinElement(section, item);
    // A missing element counts as size 0 and so has no effect on the maximum.
    const ZoSize image = element ? element->GetImageSize() : ZoSize();
    const ZoSize extent = GetHostFontFactory().MeasureText((text.IsEmpty() ? text : ZoTranslate(text)).c_str());
    // Width and height are decided separately. At 96 DPI without an image, a text of 40 by 13
    // needs 60 by 21 and gets the standard 75 by 23; one 80 wide gets 100.
    return {std::max({ZoScale(kStandardButtonSize.cx), image.Width(), extent.Width() + ZoScale(kFramePadding.cx)}),
            std::max({ZoScale(kStandardButtonSize.cy), image.Height(), extent.Height() + ZoScale(kFramePadding.cy)})};
}
