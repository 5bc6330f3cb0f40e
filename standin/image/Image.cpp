#include "standin/image/Image.h"

#include "core/system/ZoScopeExit.h"
#include "standin/RoundedRect.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr double kPixelCentre = 0.5;

RoundedRect ShapeOf(ZoSize size, int cornerRadius)
{
    return {.right = static_cast<double>(size.Width()),
            .bottom = static_cast<double>(size.Height()),
            .radius = static_cast<double>(cornerRadius)};
}

double CoverageOf(const RoundedRect& shape, ZoPoint pixel)
{
    return CoverageAt(shape.DistanceTo(pixel.x + kPixelCentre, pixel.y + kPixelCentre));
}

// How far along a run of pixels one of them lies: 0 for the first and 1 for the last.
double ProgressOf(int index, int count)
{
    return count > 1 ? static_cast<double>(index) / (count - 1) : 0.0;
}

int ToShare(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * kOpaque));
}
} // namespace

template <typename Shader>
void Image::Shade(const ZoRect& rect, Shader shade)
{
    const ZoRect area = ToVisibleArea(rect);
    const ZoPoint corner = rect.TopLeft() + m_origin;
    for (int y = area.top; y < area.bottom; ++y)
    {
        Pixel* row = m_buffer.GetRow(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] = shade(row[x], ZoPoint(x, y) - corner);
    }
}

bool Image::Create(int width, int height, HDC compatibleDC, int)
{
    m_origin = {};
    m_clip.reset();
    SetFrameLayout(1, {});

    const ZoSize size(width, height);
    const bool withDC = m_wantsDC || (compatibleDC != nullptr);
    if (IsValid() && size == GetSize() && (HasDC() || !withDC))
        return true;
    return m_buffer.Allocate(size, withDC);
}

bool Image::CreateShape(const ZoRect& rect, int edgeWidth, int cornerRadius, int opacity, COLORREF color, bool hollow,
                        bool overScreen)
{
    m_wantsDC = m_wantsDC || overScreen;
    if (!Create(rect.Width(), rect.Height()))
        return false;
    if (overScreen)
        CaptureScreen(rect);
    else
        Fill(0, kTransparent);

    const RoundedRect shape = ShapeOf(rect.Size(), cornerRadius);
    const RoundedRect hole = shape.Deflated(edgeWidth);
    const Pixel paint = ToPixel(color, opacity);
    Shade(GetRect(), [&](Pixel pixel, ZoPoint position) {
        const double coverage = CoverageOf(shape, position) - (hollow ? CoverageOf(hole, position) : 0.0);
        return Over(pixel, paint, MultiplyShares(AlphaOf(paint), ToShare(coverage)));
    });
    return true;
}

bool Image::CopyFrom(const IZoImage& source)
{
    const Image& other = static_cast<const Image&>(source);
    if (&other == this)
        return IsValid();
    if (!Create(other.GetSize().Width(), other.GetSize().Height()))
        return false;
    std::copy(other.m_buffer.GetRow(0), other.m_buffer.GetRow(GetSize().Height()), m_buffer.GetRow(0));
    SetFrameLayout(other.m_frameCount, other.m_frameMargins);
    return true;
}

void Image::SetClipRect(const ZoRect& rect, bool relativeToOrigin)
{
    if (rect.IsZero())
        m_clip.reset();
    else
        m_clip = relativeToOrigin ? rect.Shifted(m_origin) : rect;
}

ZoRect* Image::GetClipRect(ZoRect& rect, bool relativeToOrigin) const
{
    if (!m_clip)
        return nullptr;
    rect = relativeToOrigin ? m_clip->Shifted(-m_origin) : *m_clip;
    return &rect;
}

void Image::MarkInnerRect(const ZoRect& rect, int, int)
{
    // Rounded corners would show black in a window without translucent pixels.
    constexpr COLORREF kSheet = RGB(0xFF, 0xFF, 0xFF);
    FillRect(rect, kSheet, kOpaque, kOpaque);
}

void Image::FillRect(const ZoRect& rect, COLORREF color, int alpha, int strength)
{
    const ZoRect area = ToVisibleAreaOrAll(rect);
    const Pixel paint = ToPixel(color, alpha);
    const int share = ClampShare(strength);
    for (int y = area.top; y < area.bottom; ++y)
    {
        const std::span<Pixel> row = m_buffer.GetRow(y, area);
        if (share < kOpaque)
            std::ranges::transform(row, row.begin(), [&](Pixel pixel) { return Mix(pixel, paint, share); });
        else if (y == area.top)
            std::ranges::fill(row, paint);
        else
            std::ranges::copy(m_buffer.GetRow(area.top, area), row.begin());
    }
}

void Image::FillGradient(const ZoRect& rect, COLORREF topLeft, COLORREF topRight, COLORREF bottomLeft,
                         COLORREF bottomRight)
{
    Shade(rect, [&](Pixel, ZoPoint position) {
        const int across = ToShare(ProgressOf(position.x, rect.Width()));
        return Mix(Mix(ToPixel(topLeft), ToPixel(topRight), across),
                   Mix(ToPixel(bottomLeft), ToPixel(bottomRight), across),
                   ToShare(ProgressOf(position.y, rect.Height())));
    });
}

void Image::Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight, int opacity)
{
    if (rect.IsEmpty())
        return;
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    DrawLine(rect.left, rect.top, right, rect.top, topLeft, opacity);
    DrawLine(rect.left, rect.top + 1, rect.left, std::max(bottom, rect.Top() + 1), topLeft, opacity);
    DrawLine(right, rect.top, right, bottom, bottomRight, opacity);
    DrawLine(rect.left, bottom, rect.right, bottom, bottomRight, opacity);
}

void Image::DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int opacity)
{
    const ZoRect area = GetDrawableArea();
    const Pixel paint = ToPixel(color, opacity);
    const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int step = 0; step < steps; ++step)
    {
        const double progress = static_cast<double>(step) / steps;
        const ZoPoint point =
            m_origin + ZoPoint(x1 + std::lround((x2 - x1) * progress), y1 + std::lround((y2 - y1) * progress));
        if (area.Contains(point))
        {
            Pixel& pixel = m_buffer.GetRow(point.y)[point.x];
            pixel = Over(pixel, paint, AlphaOf(paint));
        }
    }
}

void Image::SetPixel(int x, int y, std::uint32_t argb)
{
    const ZoPoint point = ZoPoint(x, y) + m_origin;
    if (GetDrawableArea().Contains(point))
        m_buffer.GetRow(point.y)[point.x] = argb;
}

std::uint32_t Image::GetPixel(int x, int y) const
{
    const ZoPoint point = ZoPoint(x, y) + m_origin;
    return GetRect().Contains(point) ? m_buffer.GetRow(point.y)[point.x] : 0;
}

void Image::SetAlpha(int alpha, const ZoRect& rect)
{
    const ZoRect area = ToVisibleAreaOrAll(rect);
    Shade(area.Shifted(-m_origin),
          [share = ClampShare(alpha)](Pixel pixel, ZoPoint) { return WithAlpha(pixel, share); });
}

void Image::ApplyAlphaGradient(double from, double to, bool vertical, const ZoRect& area)
{
    const ZoRect rect = area.IsZero() ? GetRect().Shifted(-m_origin) : area;
    const int length = vertical ? rect.Height() : rect.Width();
    Shade(rect, [&](Pixel pixel, ZoPoint position) {
        const double factor = std::lerp(from, to, ProgressOf(vertical ? position.y : position.x, length));
        return WithAlpha(pixel, MultiplyShares(AlphaOf(pixel), ToShare(factor)));
    });
}

ZoRect Image::GetDrawableArea() const
{
    return m_clip ? m_clip->Intersection(GetRect()) : GetRect();
}

ZoRect Image::ToVisibleArea(const ZoRect& rect) const
{
    return rect.Intersection(GetDrawableArea().Shifted(-m_origin)).Shifted(m_origin).Intersection(GetRect());
}

ZoRect Image::ToVisibleAreaOrAll(const ZoRect& rect) const
{
    return rect.IsZero() ? GetDrawableArea() : ToVisibleArea(rect);
}

void Image::CaptureScreen(const ZoRect& rect)
{
    const HDC screen = ::GetDC(nullptr);
    const ZoScopeExit release([&] { ::ReleaseDC(nullptr, screen); });
    ::BitBlt(GetDC(), 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    SetAlpha(kOpaque, {});
}
