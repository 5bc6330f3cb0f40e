#include "standin/tools/skin/SkinPainter.h"

#include "core/host/api/IZoImage.h"
#include "standin/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace
{
constexpr double kChannelMax = 255.0;

// The image takes pixels as 0xAARRGGBB.
constexpr int kGreenShift = 8;
constexpr int kRedShift = 16;
constexpr int kAlphaShift = 24;

double DistanceToSegment(SkinPainter::Point point, SkinPainter::Point from, SkinPainter::Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double along =
        std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(point.x - from.x - along * dx, point.y - from.y - along * dy);
}

RoundedRect SheetOf(ZoSize size)
{
    return {.right = static_cast<double>(size.Width()), .bottom = static_cast<double>(size.Height())};
}

std::uint32_t ToByte(double value)
{
    return static_cast<std::uint32_t>(std::lround(value * kChannelMax));
}
} // namespace

SkinPainter::SkinPainter(ZoSize size, double scale)
    : m_size(size), m_scale(scale), m_pixels(static_cast<std::size_t>(size.Width()) * size.Height())
{
}

void SkinPainter::Clear(COLORREF color)
{
    FillBox(0, 0, color);
}

void SkinPainter::FillBox(double inset, double radius, COLORREF color, double opacity)
{
    RoundedRect box = SheetOf(m_size).Deflated(Snap(inset));
    box.radius = radius * m_scale;
    Paint(color, opacity, [&](double x, double y) { return box.DistanceTo(x, y); });
}

void SkinPainter::OutlineBox(double inset, double radius, COLORREF color, double width)
{
    RoundedRect box = SheetOf(m_size).Deflated(Snap(inset));
    box.radius = radius * m_scale;
    const double half = SnapLineWidth(width) / 2;
    Paint(color, 1.0, [&](double x, double y) { return std::abs(box.DistanceTo(x, y) + half) - half; });
}

void SkinPainter::DrawRule(Side side, COLORREF color, double inset)
{
    const RoundedRect sheet = SheetOf(m_size);
    const double width = SnapLineWidth(1.0);
    RoundedRect rule = sheet.Deflated(Snap(inset));
    if (side == Side::Right)
    {
        rule.left = sheet.right - width;
        rule.right = sheet.right;
    }
    else
    {
        rule.top = side == Side::Top ? sheet.top : sheet.bottom - width;
        rule.bottom = rule.top + width;
    }
    Paint(color, 1.0, [&](double x, double y) { return rule.DistanceTo(x, y); });
}

void SkinPainter::Stroke(std::initializer_list<Point> points, double width, COLORREF color)
{
    Paint(color, 1.0, [&](double x, double y) {
        double nearest = std::numeric_limits<double>::max();
        for (const Point* to = points.begin() + 1; to < points.end(); ++to)
            nearest = std::min(nearest, DistanceToSegment({x, y}, ToSheet(to[-1]), ToSheet(*to)));
        return nearest - width * m_scale / 2;
    });
}

void SkinPainter::DrawRing(Point centre, double radius, double width, COLORREF color)
{
    const Point middle = ToSheet(centre);
    Paint(color, 1.0, [&](double x, double y) {
        return std::abs(std::hypot(x - middle.x, y - middle.y) - radius * m_scale) - width * m_scale / 2;
    });
}

bool SkinPainter::IsOpaque() const
{
    return std::ranges::all_of(m_pixels, [](const Pixel& pixel) { return ToByte(pixel.alpha) == kOpaque; });
}

void SkinPainter::CopyTo(IZoImage& image, ZoPoint position) const
{
    auto pixel = m_pixels.begin();
    for (int y = 0; y < m_size.Height(); ++y)
    {
        for (int x = 0; x < m_size.Width(); ++x, ++pixel)
        {
            const double alpha = pixel->alpha;
            const std::uint32_t color = alpha > 0 ? ToByte(pixel->red / alpha) << kRedShift |
                                                        ToByte(pixel->green / alpha) << kGreenShift |
                                                        ToByte(pixel->blue / alpha)
                                                  : 0;
            image.SetPixel(position.x + x, position.y + y, ToByte(alpha) << kAlphaShift | color);
        }
    }
}

void SkinPainter::Paint(COLORREF color, double opacity, const std::function<double(double x, double y)>& distance)
{
    constexpr double kPixelCentre = 0.5;
    auto pixel = m_pixels.begin();
    for (int y = 0; y < m_size.Height(); ++y)
    {
        for (int x = 0; x < m_size.Width(); ++x, ++pixel)
        {
            const double share = opacity * CoverageAt(distance(x + kPixelCentre, y + kPixelCentre));
            pixel->red = std::lerp(pixel->red, GetRValue(color) / kChannelMax, share);
            pixel->green = std::lerp(pixel->green, GetGValue(color) / kChannelMax, share);
            pixel->blue = std::lerp(pixel->blue, GetBValue(color) / kChannelMax, share);
            pixel->alpha = std::lerp(pixel->alpha, 1.0, share);
        }
    }
}

double SkinPainter::Snap(double length) const
{
    return std::round(length * m_scale);
}

double SkinPainter::SnapLineWidth(double width) const
{
    return std::max(std::floor(width * m_scale), 1.0);
}

SkinPainter::Point SkinPainter::ToSheet(Point point) const
{
    return {m_size.Width() / 2.0 + point.x * m_scale, m_size.Height() / 2.0 + point.y * m_scale};
}
