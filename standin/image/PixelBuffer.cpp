#include "standin/image/PixelBuffer.h"

#include <climits>
#include <new>

bool PixelBuffer::Allocate(ZoSize size, bool withDC)
{
    constexpr std::int64_t kMaxPixelCount = std::int64_t{1} << 28;

    m_dc.Reset();
    m_section.Reset();
    m_memory.reset();
    m_pixels = nullptr;
    m_size = {};

    const std::int64_t count = std::int64_t{size.Width()} * size.Height();
    if (size.IsEmpty() || count > kMaxPixelCount)
        return false;

    // The holder takes the pixels at once; make_unique has no form that answers null when memory runs out.
    if (!withDC)
        m_memory.reset(new (std::nothrow) Pixel[count]()); // NOLINT(cppcoreguidelines-owning-memory): held at once
    m_pixels = withDC ? AllocateSection(size) : m_memory.get();
    if (m_pixels)
        m_size = size;
    return !IsEmpty();
}

BITMAPINFO PixelBuffer::DescribeBitmap(ZoSize size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.Width();
    info.bmiHeader.biHeight = -size.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = sizeof(Pixel) * CHAR_BIT;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

Pixel* PixelBuffer::AllocateSection(ZoSize size)
{
    const BITMAPINFO info = DescribeBitmap(size);
    void* bits = nullptr;
    ZoGdiObject<HBITMAP> section(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    ZoMemoryDC dc(::CreateCompatibleDC(nullptr));
    if (!section || !dc)
        return nullptr;

    ::SelectObject(dc.Get(), section.Get());
    m_section = std::move(section);
    m_dc = std::move(dc);
    return static_cast<Pixel*>(bits);
}
