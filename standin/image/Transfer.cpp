#include "standin/image/Transfer.h"

#include "standin/image/PixelBuffer.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace
{
// Maps target coordinates to source coordinates along one axis.
struct Axis
{
    int sourceStart;
    int sourceLength;
    int targetStart;
    int targetLength;

    // The source pixel under the centre of a target pixel.
    [[nodiscard]] int Nearest(int target) const
    {
        const std::int64_t halfSteps = std::int64_t{target - targetStart} * 2 + 1;
        return sourceStart + static_cast<int>(halfSteps * sourceLength / (std::int64_t{targetLength} * 2));
    }

    [[nodiscard]] double Step() const { return static_cast<double>(sourceLength) / targetLength; }
    [[nodiscard]] double Centre(int target) const { return sourceStart + (target - targetStart + 0.5) * Step(); }
};

void PutRow(const Transfer& transfer, const Pixel* source, std::span<Pixel> target)
{
    if (!transfer.blend && transfer.opacity == kOpaque)
    {
        std::memmove(target.data(), source, target.size_bytes());
        return;
    }
    for (Pixel& pixel : target)
    {
        const Pixel value = *source++;
        const int alpha =
            transfer.opacity == kOpaque ? AlphaOf(value) : MultiplyShares(AlphaOf(value), transfer.opacity);
        pixel = transfer.blend && alpha != kOpaque ? Over(pixel, value, alpha) : WithAlpha(value, alpha);
    }
}

void PutPlainRow(const Transfer& transfer, Pixel value, std::span<Pixel> target)
{
    const int alpha = MultiplyShares(AlphaOf(value), transfer.opacity);
    if (!transfer.blend || alpha == kOpaque)
        std::ranges::fill(target, WithAlpha(value, alpha));
    else if (alpha != kTransparent)
        std::ranges::transform(target, target.begin(), [&](Pixel pixel) { return Over(pixel, value, alpha); });
}

// A tent filter, as wide as a target pixel or a source pixel, whichever is larger. Colours weigh by their alpha.
Pixel Average(const PixelBuffer& source, const ZoRect& bounds, const Axis& across, const Axis& down, ZoPoint target)
{
    const double centreX = across.Centre(target.x);
    const double centreY = down.Centre(target.y);
    const double reachX = std::max(across.Step(), 1.0);
    const double reachY = std::max(down.Step(), 1.0);
    const ZoRect area =
        bounds.Intersection({static_cast<int>(centreX - reachX), static_cast<int>(centreY - reachY),
                             static_cast<int>(centreX + reachX) + 1, static_cast<int>(centreY + reachY) + 1});
    const auto tent = [](int index, double centre, double reach) {
        return std::max(1.0 - std::abs(index + 0.5 - centre) / reach, 0.0);
    };

    double weights = 0, alpha = 0, red = 0, green = 0, blue = 0;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            const Pixel pixel = source.GetRow(y)[x];
            const double weight = tent(x, centreX, reachX) * tent(y, centreY, reachY);
            const double visible = weight * AlphaOf(pixel);
            weights += weight;
            alpha += visible;
            red += visible * RedOf(pixel);
            green += visible * GreenOf(pixel);
            blue += visible * BlueOf(pixel);
        }
    }
    if (alpha <= 0)
        return 0;
    return ToPixel(RGB(std::lround(red / alpha), std::lround(green / alpha), std::lround(blue / alpha)),
                   std::lround(alpha / weights));
}

// Shrinks the area to the target pixels whose source lies inside the bounds.
ZoRect LimitToSource(ZoRect area, const ZoRect& bounds, const Axis& across, const Axis& down)
{
    while (!area.IsEmpty() && across.Nearest(area.left) < bounds.left)
        ++area.left;
    while (!area.IsEmpty() && across.Nearest(area.right - 1) >= bounds.right)
        --area.right;
    while (!area.IsEmpty() && down.Nearest(area.top) < bounds.top)
        ++area.top;
    while (!area.IsEmpty() && down.Nearest(area.bottom - 1) >= bounds.bottom)
        --area.bottom;
    return area;
}

void StretchNearest(const Transfer& transfer, const ZoRect& area, const Axis& across, const Axis& down)
{
    if (across.sourceLength == across.targetLength)
    {
        const int left = across.Nearest(area.left);
        for (int y = area.top; y < area.bottom; ++y)
            PutRow(transfer, transfer.source.GetRow(down.Nearest(y)) + left, transfer.target.GetRow(y, area));
        return;
    }

    // Skin images are stretched from a few pixels, so most rows are of one colour.
    const int firstColumn = across.Nearest(area.left);
    const int lastColumn = across.Nearest(area.right - 1);
    std::vector<Pixel> row;
    const Pixel* rowSource = nullptr;
    for (int y = area.top; y < area.bottom; ++y)
    {
        const Pixel* source = transfer.source.GetRow(down.Nearest(y));
        if (std::equal(source + firstColumn, source + lastColumn, source + firstColumn + 1))
        {
            PutPlainRow(transfer, source[firstColumn], transfer.target.GetRow(y, area));
            continue;
        }
        if (std::exchange(rowSource, source) != source)
        {
            row.resize(area.Width());
            for (int x = area.left; x < area.right; ++x)
                row[x - area.left] = source[across.Nearest(x)];
        }
        PutRow(transfer, row.data(), transfer.target.GetRow(y, area));
    }
}

void StretchSmoothly(const Transfer& transfer, const ZoRect& area, const ZoRect& bounds, const Axis& across,
                     const Axis& down)
{
    std::vector<Pixel> row(area.Width());
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
            row[x - area.left] = Average(transfer.source, bounds, across, down, {x, y});
        PutRow(transfer, row.data(), transfer.target.GetRow(y, area));
    }
}
} // namespace

void RunTransfer(const Transfer& transfer)
{
    const ZoRect& from = transfer.sourceRect;
    const ZoRect& to = transfer.targetRect;
    const ZoRect bounds = from.Intersection(transfer.source.GetRect());
    if (bounds.IsEmpty() || to.IsEmpty())
        return;

    const Axis across{from.Left(), from.Width(), to.Left(), to.Width()};
    const Axis down{from.Top(), from.Height(), to.Top(), to.Height()};
    const ZoRect area = LimitToSource(to.Intersection(transfer.clip), bounds, across, down);
    if (area.IsEmpty())
        return;

    if (transfer.smooth && from.Size() != to.Size())
        StretchSmoothly(transfer, area, bounds, across, down);
    else
        StretchNearest(transfer, area, across, down);
}
