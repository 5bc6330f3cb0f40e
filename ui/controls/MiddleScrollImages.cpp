#include "ui/controls/MiddleScrollImages.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>
#include <vector>

namespace
{
constexpr int kSide = 32;
constexpr int kPixelCount = kSide * kSide;
constexpr ZoPoint kHotSpot(15, 15);
// Lies in the middle of the marker, where the icon is drawn one pixel in.
constexpr ZoPoint kIconCenter(16, 16);

// Distances from the centre.
constexpr int kDiamondRadius = 3;
constexpr int kTriangleBase = 7;
constexpr int kTriangleTip = 12;
constexpr int kDiagonalBase = 11;
constexpr int kDiagonalTip = 9;

constexpr std::array kNeighbours{ZoPoint(-1, -1), ZoPoint(0, -1), ZoPoint(1, -1), ZoPoint(-1, 0),
                                 ZoPoint(1, 0),   ZoPoint(-1, 1), ZoPoint(0, 1),  ZoPoint(1, 1)};

constexpr BYTE kAllBits = 0xFF;
using BitPlane = std::array<BYTE, kPixelCount / CHAR_BIT>;

// A 16-colour icon as a resource file holds it, with its rows from the bottom up.
struct IconResource
{
    static constexpr int kBitsPerPixel = 4;
    static constexpr DWORD kFormatVersion = 0x30000;

    BITMAPINFOHEADER header;
    std::array<RGBQUAD, 1 << kBitsPerPixel> palette;
    std::array<BYTE, kPixelCount * kBitsPerPixel / CHAR_BIT> pixels;
    BitPlane mask;
};
static_assert(sizeof(IconResource) == 744); // NOLINT(readability-magic-numbers): the size of the icon resource format

bool IsDiagonal(ZoPoint direction)
{
    return direction.x != 0 && direction.y != 0;
}

bool IsInTriangle(ZoPoint point, ZoPoint direction)
{
    const int x = point.x * direction.x;
    const int y = point.y * direction.y;
    if (IsDiagonal(direction))
        return x <= kDiagonalTip && y <= kDiagonalTip && x + y >= kDiagonalBase;

    const int along = x + y;
    const int across = std::abs(direction.x != 0 ? point.y : point.x);
    return along >= kTriangleBase && across <= kTriangleTip - along;
}

// `point` is counted from the centre.
bool IsInShape(ZoPoint point, std::span<const ZoPoint> triangles)
{
    return std::abs(point.x) + std::abs(point.y) <= kDiamondRadius ||
           std::ranges::any_of(triangles, [&](ZoPoint direction) { return IsInTriangle(point, direction); });
}

bool TouchesShape(ZoPoint point, std::span<const ZoPoint> triangles)
{
    return std::ranges::any_of(kNeighbours, [&](ZoPoint step) { return IsInShape(point + step, triangles); });
}

void FlipBit(BitPlane& plane, int pixel)
{
    constexpr BYTE kLeftmostBit = 0x80;
    plane[pixel / CHAR_BIT] ^= static_cast<BYTE>(kLeftmostBit >> (pixel % CHAR_BIT));
}

// Black, with a white outline.
HCURSOR MakeCursor(std::span<const ZoPoint> triangles)
{
    BitPlane transparent;
    transparent.fill(kAllBits);
    BitPlane white{};
    for (int pixel = 0; pixel < kPixelCount; ++pixel)
    {
        const ZoPoint point = ZoPoint(pixel % kSide, pixel / kSide) - kHotSpot;
        if (IsInShape(point, triangles))
        {
            FlipBit(transparent, pixel);
        }
        else if (TouchesShape(point, triangles))
        {
            FlipBit(transparent, pixel);
            FlipBit(white, pixel);
        }
    }
    return ::CreateCursor(nullptr, kHotSpot.x, kHotSpot.y, kSide, kSide, transparent.data(), white.data());
}

HICON MakeIcon(std::span<const ZoPoint> triangles)
{
    constexpr BYTE kGreyIndex = 1;
    constexpr RGBQUAD kGrey{0x80, 0x80, 0x80, 0};

    IconResource icon{};
    icon.header.biSize = sizeof(icon.header);
    icon.header.biWidth = kSide;
    icon.header.biHeight = 2 * kSide; // The pixels and the mask.
    icon.header.biPlanes = 1;
    icon.header.biBitCount = IconResource::kBitsPerPixel;
    icon.palette[kGreyIndex] = kGrey;
    icon.mask.fill(kAllBits);

    for (int pixel = 0; pixel < kPixelCount; ++pixel)
    {
        if (!IsInShape(ZoPoint(pixel % kSide, kSide - 1 - pixel / kSide) - kIconCenter, triangles))
            continue;
        FlipBit(icon.mask, pixel);
        icon.pixels[pixel / 2] |= pixel % 2 == 0 ? kGreyIndex << IconResource::kBitsPerPixel : kGreyIndex;
    }
    return ::CreateIconFromResource(reinterpret_cast<BYTE*>(&icon), sizeof(icon), /*fIcon=*/TRUE,
                                    IconResource::kFormatVersion);
}
} // namespace

MiddleScrollImages::MiddleScrollImages(MiddleScrollMode mode)
{
    std::vector<ZoPoint> straightDirections;
    for (const ZoPoint& direction : kNeighbours)
    {
        if ((direction.x != 0 && !ScrollsHorizontally(mode)) || (direction.y != 0 && !ScrollsVertically(mode)))
            continue;
        m_cursors[IndexOf(direction)].Reset(MakeCursor({&direction, 1}));
        if (!IsDiagonal(direction))
            straightDirections.push_back(direction);
    }
    m_cursors[IndexOf({})].Reset(MakeCursor(straightDirections));
    m_icon.Reset(MakeIcon(straightDirections));
}

HCURSOR MiddleScrollImages::GetCursor(ZoPoint direction) const
{
    return m_cursors[IndexOf(direction)].Get();
}
