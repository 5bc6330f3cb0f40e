/*
 * Reads painted pixels back from GDI into memory and compares, counts or saves them. Of and
 * OfScreen each fetch a device context, and the private constructor copies a rectangle of it
 * through a 32-bit bitmap into m_pixels. From then on the picture is a plain copy that needs
 * neither window nor DC, and the const methods work on it alone. A failed copy is reported as a
 * test failure, not thrown.
 */
#include "tests/support/window/TestPicture.h"

#include "core/system/ZoScopeExit.h"
#include "core/system/ZoUniqueHandle.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

} // namespace

TestPicture::TestPicture(HDC source, const ZoRect& rect)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = rect.Width();
    // The negative height puts the top row first in memory, which the index y * width + x in At
    // relies on.
    format.bmiHeader.biHeight = -rect.Height();
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    void* bits = nullptr;
    const ZoGdiObject<HBITMAP> bitmap(::CreateDIBSection(source, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Declared after the bitmap and so destroyed before it: GDI does not delete a bitmap that is
    // still selected into a DC.
    const ZoMemoryDC target(::CreateCompatibleDC(source));
    if (!bitmap || !::SelectObject(target.Get(), bitmap.Get()) ||
        !::BitBlt(target.Get(), 0, 0, rect.Width(), rect.Height(), source, rect.left, rect.top, SRCCOPY))
    {
        ADD_FAILURE() << "The pixels could not be read";
        return;
    }

    ::GdiFlush();
    // GDI batches its drawing, so the bits may be read only after the flush above.
    m_size = rect.Size();
    m_pixels.resize(static_cast<std::size_t>(m_size.cx) * m_size.cy);
    const auto* first = static_cast<const std::uint32_t*>(bits);
    // The top byte of a 32-bit GDI pixel carries no colour; left in, it could make equal colours
    // compare as different.
    std::transform(first, first + m_pixels.size(), m_pixels.begin(), [](auto pixel) { return pixel & 0xFFFFFF; });
}

TestPicture TestPicture::Of(const ZoWnd& window)
{
    // A windowless control has no handle of its own, so the pixels come from its native host, cut
    // to the control's rectangle in the host's client coordinates.
    const ZoWndPtr host = window.GetNativeHost(ZoNativeHostSearch::FromSelf);
    const HWND handle = host.GetHandle();
    ::RedrawWindow(handle, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Unlike GetDC, this does not leave native children out.
    const HDC dc = ::GetDCEx(handle, nullptr, DCX_CACHE);
    const ZoScopeExit release([&] { ::ReleaseDC(handle, dc); });
    return {dc, host ? host->ScreenToClient(window.ClientToScreen(window.GetClientRect())) : ZoRect()};
}

TestPicture TestPicture::OfScreen(const ZoRect& rect)
{
    // Under Wine, what windows have painted reaches the screen when their thread waits for messages.
    constexpr DWORD kFlushWaitMs = 50;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kFlushWaitMs, 0);

    const HDC dc = ::GetDC(nullptr);
    const ZoScopeExit release([&] { ::ReleaseDC(nullptr, dc); });
    return {dc, rect.IsEmpty() ? ZoRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)) : rect};
}

COLORREF TestPicture::At(const ZoPoint& point) const
{
    if (!ZoRect(m_size).Contains(point))
        return CLR_INVALID;
    const std::uint32_t pixel = m_pixels[point.y * m_size.cx + point.x];
    // COLORREF keeps red in the low byte, the bitmap keeps blue there, so the macros are swapped:
    // pixel 0xFF8040 gives GetBValue 0xFF, and the result is RGB(0xFF, 0x80, 0x40).
    return RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));
}

int TestPicture::Count(COLORREF color, const ZoRect& area) const
{
    const ZoRect counted = area.IsZero() ? ZoRect(m_size) : area;
    int count = 0;
    for (int y = counted.top; y < counted.bottom; ++y)
    {
        // The area may reach beyond the picture: At returns CLR_INVALID there, which has its top
        // byte set and so cannot equal the masked colour.
        for (int x = counted.left; x < counted.right; ++x)
            count += At({x, y}) == (color & 0xFFFFFF);
    }
    return count;
}

ZoRect TestPicture::GetDifference(const TestPicture& other) const
{
    if (m_size != other.m_size)
        return ZoRect(m_size).Union(ZoRect(other.m_size));

    ZoRect bounds;
    for (int index = 0; index < std::ssize(m_pixels); ++index)
    {
        // With a width of 100, index 250 is the point (50, 2).
        if (m_pixels[index] != other.m_pixels[index])
            bounds = bounds.Union(ZoRect(ZoPoint(index % m_size.cx, index / m_size.cx), ZoSize(1, 1)));
    }
    return bounds;
}

bool TestPicture::SavePng(const std::filesystem::path& path) const
{
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // Declared before the bitmap, so GDI+ shuts down only after the bitmap is gone.
    const ZoScopeExit shutdown([&] { Gdiplus::GdiplusShutdown(token); });

    // The bitmap works directly on this buffer and wants it writable, so it gets a copy that
    // outlives it.
    std::vector<std::uint32_t> pixels = m_pixels;
    Gdiplus::Bitmap bitmap(m_size.cx, m_size.cy, m_size.cx * sizeof(std::uint32_t), PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(pixels.data()));
    return bitmap.Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

void TestPicture::SaveScreenshot(const std::wstring& name) const
{
    if (const wchar_t* folder = ::_wgetenv(L"ZO_SCREENSHOTS"))
    {
        EXPECT_TRUE(SavePng(std::filesystem::path(folder) / (name + L".png")));
    }
}
