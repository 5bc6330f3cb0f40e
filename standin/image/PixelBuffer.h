#pragma once

#include "core/ZoRect.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/image/Pixel.h"

#include <memory>
#include <span>

// The pixels of an image, from the top row down: plain memory, or a DIB section when they need a device context.
class PixelBuffer
{
public:
    // The pixels are transparent. On failure the buffer is empty.
    bool Allocate(ZoSize size, bool withDC);

    [[nodiscard]] bool IsEmpty() const { return m_pixels == nullptr; }
    [[nodiscard]] ZoSize GetSize() const { return m_size; }
    [[nodiscard]] ZoRect GetRect() const { return ZoRect(m_size); }
    [[nodiscard]] HDC GetDC() const { return m_dc.Get(); }

    [[nodiscard]] Pixel* GetRow(int y) const { return m_pixels + static_cast<std::size_t>(y) * m_size.Width(); }
    // The part of a row that lies in the area, which must be inside the buffer.
    [[nodiscard]] std::span<Pixel> GetRow(int y, const ZoRect& area) const
    {
        return {GetRow(y) + area.left, GetRow(y) + area.right};
    }

    // Describes a top-down block of pixels to GDI.
    static BITMAPINFO DescribeBitmap(ZoSize size);

private:
    Pixel* AllocateSection(ZoSize size);

    ZoSize m_size;
    Pixel* m_pixels = nullptr;
    std::unique_ptr<Pixel[]> m_memory;
    // The device context goes first, which lets go of the section.
    ZoGdiObject<HBITMAP> m_section;
    ZoMemoryDC m_dc;
};
