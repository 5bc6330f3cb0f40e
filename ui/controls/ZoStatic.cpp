#include "ui/controls/ZoStatic.h"

#include "core/host/HostServices.h"
#include "core/host/ZoMessageBox.h"
#include "core/host/ZoTranslate.h"
#include "core/system/ZoShell.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <cmath>

namespace
{
// In pixels at 96 DPI.
constexpr int kSeparatorHeight = 2;
constexpr int kBoxPadding = 6;

// In pixels at any DPI.
constexpr int kBoxInset = 2;
constexpr int kSeparatorGap = 8;
constexpr int kDropArrowWidth = 13;
constexpr int kDropArrowRows = 3;

// In a rectangle up to this many lines high, a text without line breaks is centred.
constexpr double kMostLinesToCenterIn = 1.9;

constexpr UINT kTruncationTooltipDelay = 1;

// An unlimited width stays unlimited.
int Widen(int width, int extra)
{
    return std::min(width, kNoWidthLimit - extra) + extra;
}

// The image library tells how wide a text came out, but not where its alignment put it.
ZoRect AlignInto(const ZoRect& text, const ZoRect& area, std::uint32_t flags)
{
    const int spare = area.Width() - text.Width();
    int indent = 0;
    if ((flags & ZoTextFlags::kCenter) != 0)
        indent = std::max(spare, 0) / 2;
    else if ((flags & ZoTextFlags::kRight) != 0)
        indent = spare;
    return text.Shifted(area.left + indent - text.left, 0);
}

void DrawSunkenFrame(CGDIBuffer& buffer, const ZoRect& rect)
{
    buffer.Draw3dRect(rect, HostColor(Palette::DarkEdge), HostColor(Palette::LightEdge));
}

void DrawDropArrow(IZoImage& canvas, ZoPoint center, COLORREF color)
{
    if (!canvas.HasDC())
        return;

    for (int row = 0; row < kDropArrowRows; ++row)
    {
        const int y = center.y - 1 + row;
        const int reach = kDropArrowRows - 1 - row;
        canvas.DrawLine(center.x - reach, y, center.x + reach + 1, y, color);
    }
}

void DrawSeparator(CGDIBuffer& buffer, const ZoRect& client, int left)
{
    const int height = ZoScale(kSeparatorHeight);
    const int top = client.Center().y - height / 2;
    if (left < client.right)
        DrawSunkenFrame(buffer, {left, top, client.right, top + height});
}
} // namespace

ZoString ZoStatic::GetDisplayText() const
{
    const ZoString text = GetText();
    return HasStaticStyle(ZoStaticStyle::kTranslate) && !text.IsEmpty() ? ZoTranslate(text) : text;
}

void ZoStatic::ModifyStaticStyle(std::uint32_t remove, std::uint32_t add)
{
    m_staticStyle = (m_staticStyle & ~remove) | add;
    OnAppearanceChanged();
}

void ZoStatic::ModifyFormat(std::uint32_t remove, std::uint32_t add)
{
    m_format = (m_format & ~remove) | add;
    OnAppearanceChanged();
}

void ZoStatic::SetMode(Mode mode)
{
    m_mode = mode;
    Invalidate();
}

void ZoStatic::SetLineMode(int lineMode)
{
    m_lineMode = lineMode;
    OnAppearanceChanged();
}

void ZoStatic::SetColors(const Colors& colors)
{
    m_colors = colors;
    Invalidate();
}

void ZoStatic::SetMinimumWidth(int width)
{
    m_minimumWidth = width;
    OnAppearanceChanged();
}

void ZoStatic::OnAppearanceChanged()
{
    SetNeedsLayout();
    Invalidate();
}

void ZoStatic::OnClick()
{
    if (m_mode == Mode::Clickable)
        static_cast<void>(Fire(ZO_NOTIFY_CLICK));
    else if (m_mode == Mode::Hyperlink)
        static_cast<void>(OpenLink());
}

ZoFate ZoStatic::OpenLink()
{
    // The shell pumps messages while it starts a program, and the message box runs a modal loop.
    const ZoString url = m_url;
    const ZoWndDeleteProbe probe(this);
    if (!OpenURL(url))
    {
        ::MessageBeep(MB_ICONHAND);
        ZoMessageBox(ZoTranslate(L"Can't open link:\r\n\r\n") + url, ZoTranslate(L"Information"));
    }
    else if (!probe.IsGone())
    {
        m_staticStyle |= ZoStaticStyle::kVisited;
        Invalidate();
    }
    return probe.Fate();
}

bool ZoStatic::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    m_textRect = PaintText(buffer);
    return true;
}

ZoRect ZoStatic::PaintText(CGDIBuffer& buffer) const
{
    IZoImage& canvas = buffer.GetCanvas();
    const ZoRect client = GetClientRect();
    const ZoString text = GetDisplayText();
    const COLORREF color = GetCurrentColor();

    ZoRect area = client;
    if (HasStaticStyle(ZoStaticStyle::kBoxed))
    {
        DrawSunkenFrame(buffer, client);
        area = area.Deflated(kBoxInset, kBoxInset);
    }
    if (HasStaticStyle(ZoStaticStyle::kDropArrow))
    {
        area.right -= kDropArrowWidth;
        DrawDropArrow(canvas, {area.right + kDropArrowWidth / 2, area.Center().y}, color);
    }

    const std::uint32_t flags = GetDrawFlags(text, area.Height());
    const ZoRect drawn = AlignInto(canvas.DrawText(text.c_str(), area, color, GetFont(), flags), area, flags);
    if (HasStaticStyle(ZoStaticStyle::kSeparator))
        DrawSeparator(buffer, client, drawn.right + (text.IsEmpty() ? 0 : kSeparatorGap));
    return drawn;
}

COLORREF ZoStatic::GetCurrentColor() const
{
    const auto orPalette = [](COLORREF color, Palette index) {
        return color == kPaletteColor ? HostColor(index) : color;
    };
    switch (GetVisualState())
    {
    case ZoButtonState::Disabled:
        return orPalette(m_colors.disabled, Palette::StaticDisabledText);
    case ZoButtonState::Hot:
        return orPalette(m_colors.hot, Palette::StaticHotText);
    default:
        return orPalette(m_colors.normal, Palette::StaticText);
    }
}

std::uint32_t ZoStatic::GetLayoutFlags() const
{
    return m_format | ZoTextFlags::kCaption | (m_lineMode == kSingleLine ? ZoTextFlags::kSingleLine : 0);
}

std::uint32_t ZoStatic::GetDrawFlags(const ZoString& text, int height) const
{
    std::uint32_t flags = GetLayoutFlags();

    const bool hot = GetVisualState() == ZoButtonState::Hot;
    if (IsClickable() && !HasStaticStyle(hot ? ZoStaticStyle::kNoHotUnderline : ZoStaticStyle::kNoUnderline))
        flags |= ZoTextFlags::kUnderline;

    const bool aligned = (flags & (ZoTextFlags::kVCenter | ZoTextFlags::kBottom)) != 0;
    if (!aligned && text.Find(L'\n') < 0 && height <= std::lround(kMostLinesToCenterIn * GetLineHeight()))
        flags |= ZoTextFlags::kVCenter;
    return flags;
}

SIZE& ZoStatic::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request)
{
    if (HasStaticStyle(ZoStaticStyle::kSeparator) && GetDisplayText().IsEmpty())
        return ideal = {kNoIdealSize, ZoScale(kSeparatorHeight)};

    const ZoSize content = MeasureContent(request && request->width > 0 ? request->width : kNoWidthLimit);
    const int arrow = HasStaticStyle(ZoStaticStyle::kDropArrow) ? kDropArrowWidth : 0;
    const int box = HasStaticStyle(ZoStaticStyle::kBoxed) ? ZoScale(kBoxPadding) : 0;
    return ideal = {Widen(std::max(Widen(content.Width(), arrow), m_minimumWidth), box), content.Height() + box};
}

ZoSize ZoStatic::MeasureContent(int widthLimit) const
{
    if (m_lineMode > kSingleLine)
        return {widthLimit, m_lineMode * GetLineHeight()};
    return GetHostFontFactory().MeasureText(GetDisplayText().c_str(), GetFont(), GetLayoutFlags(), widthLimit);
}

bool ZoStatic::AcceptsHitTest(ZoHitMode mode, bool includeParents) const
{
    return (IsClickable() || mode != ZoHitMode::Click) && ZoButtonBase::AcceptsHitTest(mode, includeParents);
}

bool ZoStatic::HitTest(const ZoPoint& point, ZoHitMode mode) const
{
    return ZoButtonBase::HitTest(point, mode) && mode != ZoHitMode::Any && !HasStaticStyle(ZoStaticStyle::kNoHitTest) &&
           m_textRect.Contains(point);
}

ZoString ZoStatic::GetTooltipText(const ZoPoint& point)
{
    if (!HasStaticStyle(ZoStaticStyle::kTruncationTooltip))
        return ZoButtonBase::GetTooltipText(point);
    if (!m_textRect.Contains(point) || !IsTextCutOff())
        return {};

    // The tooltip lies over the text, as if that had grown.
    SetTooltipPosition(ClientToScreen(m_textRect.TopLeft()) + ZoPoint(0, 1));
    SetTooltipDelay(kTruncationTooltipDelay);
    return GetText();
}

bool ZoStatic::IsTextCutOff() const
{
    const ZoRect client = GetClientRect();
    return (m_format & ZoTextFlags::kRight) != 0 ? m_textRect.left <= client.left : m_textRect.right >= client.right;
}
