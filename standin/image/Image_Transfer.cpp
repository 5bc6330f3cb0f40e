// Moving an image's pixels elsewhere: onto another image or a device context, whole or framed in nine parts.

#include "standin/image/Image.h"

#include "standin/image/Transfer.h"

#include <array>
#include <cmath>

namespace
{
// The four edges that cut a length into two margins and a middle.
using Cuts = std::array<int, 4>;

// Margins that do not fit share the length between them.
Cuts CutWithMargins(int start, int end, int before, int after)
{
    const int length = end - start;
    if (before + after > length)
    {
        before = length * before / (before + after);
        after = length - before;
    }
    return {start, start + before, end - after, end};
}

// Shrinks the size, in proportion, only when it does not fit.
ZoRect CentreIn(const ZoRect& bounds, ZoSize size)
{
    const double factor = std::min({1.0, static_cast<double>(bounds.Width()) / size.Width(),
                                    static_cast<double>(bounds.Height()) / size.Height()});
    const ZoSize fitted(std::lround(size.Width() * factor), std::lround(size.Height() * factor));
    return {bounds.TopLeft() + ZoPoint((bounds.Width() - fitted.Width()) / 2, (bounds.Height() - fitted.Height()) / 2),
            fitted};
}

void RunNinePartTransfer(Transfer transfer, const ZoRect& margins)
{
    const ZoRect from = transfer.sourceRect;
    const ZoRect to = transfer.targetRect;
    const Cuts fromX = CutWithMargins(from.left, from.right, margins.left, margins.right);
    const Cuts fromY = CutWithMargins(from.top, from.bottom, margins.top, margins.bottom);
    const Cuts toX = CutWithMargins(to.left, to.right, margins.left, margins.right);
    const Cuts toY = CutWithMargins(to.top, to.bottom, margins.top, margins.bottom);
    for (std::size_t row = 1; row < fromY.size(); ++row)
    {
        for (std::size_t column = 1; column < fromX.size(); ++column)
        {
            transfer.sourceRect = {fromX[column - 1], fromY[row - 1], fromX[column], fromY[row]};
            transfer.targetRect = {toX[column - 1], toY[row - 1], toX[column], toY[row]};
            RunTransfer(transfer);
        }
    }
}

// Scaling rounds the margins and the frame apart, and the middle must not vanish.
ZoRect LeaveMiddle(const ZoRect& margins, ZoSize frame)
{
    const int across = (frame.Width() - 1) / 2;
    const int down = (frame.Height() - 1) / 2;
    return {std::clamp(margins.Left(), 0, across), std::clamp(margins.Top(), 0, down),
            std::clamp(margins.Right(), 0, across), std::clamp(margins.Bottom(), 0, down)};
}
} // namespace

void Image::DrawTo(IZoImage& target, const ZoRect& destination, int) const
{
    RunTransfer(PrepareTransfer(target, destination, GetRect()));
}

void Image::DrawRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const
{
    RunTransfer(PrepareTransfer(target, destination, source.Shifted(m_origin)));
}

void Image::CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const
{
    Transfer transfer = PrepareTransfer(target, destination, source.Shifted(m_origin));
    transfer.blend = false;
    transfer.opacity = kOpaque;
    RunTransfer(transfer);
}

void Image::BlitToDC(HDC dc, const ZoRect& destination, const ZoRect& source, int) const
{
    const ZoRect wanted = source.Shifted(m_origin);
    const ZoRect from = wanted.Intersection(GetRect());
    if (from.IsEmpty() || destination.IsEmpty())
        return;

    const auto toX = [&](int x) {
        return destination.left + ::MulDiv(x - wanted.left, destination.Width(), wanted.Width());
    };
    const auto toY = [&](int y) {
        return destination.top + ::MulDiv(y - wanted.top, destination.Height(), wanted.Height());
    };
    const ZoRect to(toX(from.left), toY(from.top), toX(from.right), toY(from.bottom));

    // GDI is shown the wanted rows alone, since it counts a part's rows from the bottom.
    const BITMAPINFO rows = PixelBuffer::DescribeBitmap({GetSize().Width(), from.Height()});
    ::StretchDIBits(dc, to.left, to.top, to.Width(), to.Height(), from.left, 0, from.Width(), from.Height(),
                    m_buffer.GetRow(from.top), &rows, DIB_RGB_COLORS, SRCCOPY);
}

void Image::SetFrameLayout(int frameCount, const ZoRect& margins)
{
    m_frameCount = std::max(frameCount, 1);
    m_frameMargins = margins;
}

void Image::DrawFrame(IZoImage& target, const ZoRect& destination, int frame, bool keepSize, bool keepMargins,
                      double opacity) const
{
    const ZoSize size(GetSize().Width() / m_frameCount, GetSize().Height());
    if (frame < 0 || frame >= m_frameCount || size.IsEmpty() || destination.IsEmpty())
        return;

    Transfer transfer = PrepareTransfer(target, keepSize ? CentreIn(destination, size) : destination,
                                        {{frame * size.Width(), 0}, size});
    transfer.opacity = ClampShare(std::lround(transfer.opacity * opacity));
    transfer.smooth = transfer.smooth || keepSize;
    if (keepMargins && !keepSize)
        RunNinePartTransfer(transfer, LeaveMiddle(m_frameMargins, size));
    else
        RunTransfer(transfer);
}

Transfer Image::PrepareTransfer(IZoImage& target, const ZoRect& destination, const ZoRect& source) const
{
    Image& canvas = static_cast<Image&>(target);
    return {.source = m_buffer,
            .sourceRect = source,
            .target = canvas.m_buffer,
            .targetRect = destination.Shifted(canvas.m_origin),
            .clip = canvas.GetDrawableArea(),
            .blend = m_drawMode != ZoDrawMode::Copy && m_drawMode != ZoDrawMode::KeepAlpha,
            .opacity = m_drawMode == ZoDrawMode::Copy ? kOpaque : m_opacity,
            .smooth = m_quality == ZoImageQuality::Smooth};
}
