#pragma once

#include "core/host/api/IZoImage.h"
#include "standin/image/PixelBuffer.h"

#include <optional>
#include <string_view>

class FontFactory;
class Typeface;
struct Transfer;

// An image drawn in software. Drawing changes nothing but the pixels that it covers, so several threads may draw on
// different parts of one image. Every IZoImage of the process is one of these.
class Image final : public IZoImage
{
public:
    ZO_DELETING_DESTRUCTOR(Image)

    explicit Image(FontFactory& fonts) : m_fonts(fonts) {}

    bool Create(int width, int height, HDC compatibleDC = nullptr, int flags = 0) override;
    bool CreateShape(const ZoRect& rect, int edgeWidth, int cornerRadius, int opacity, COLORREF color, bool hollow,
                     bool overScreen) override;
    bool CopyFrom(const IZoImage& source) override;
    [[nodiscard]] bool IsValid() const override { return !m_buffer.IsEmpty(); }
    ZoRect* GetRect(ZoRect* result) const override { return ZoReturn(result, m_buffer.GetRect()); }
    using IZoImage::GetRect;
    ZoSize* GetSize(ZoSize* result) const override { return ZoReturn(result, m_buffer.GetSize()); }
    using IZoImage::GetSize;

    void SetGDIBufferMode(bool enabled) override { m_wantsDC = enabled; }
    [[nodiscard]] bool HasDC() const override { return m_buffer.GetDC() != nullptr; }
    HDC GetDC() override { return m_buffer.GetDC(); }

    void SetClipRect(const ZoRect& rect, bool relativeToOrigin) override;
    ZoRect* GetClipRect(ZoRect& rect, bool relativeToOrigin) const override;
    void SetOrigin(const ZoPoint& origin) override { m_origin = origin; }
    ZoPoint* GetOrigin(ZoPoint* result) const override { return ZoReturn(result, m_origin); }
    using IZoImage::GetOrigin;
    ZoPoint* GetDrawOffset(ZoPoint* result) const override { return ZoReturn(result); }
    using IZoImage::GetDrawOffset;

    [[nodiscard]] ZoDrawMode GetDrawMode() const override { return m_drawMode; }
    void SetDrawMode(ZoDrawMode mode) override { m_drawMode = mode; }
    [[nodiscard]] int GetOpacity() const override { return m_opacity; }
    void SetOpacity(int opacity) override { m_opacity = ClampShare(opacity); }
    void SetQuality(ZoImageQuality quality) override { m_quality = quality; }

    // The stand-in's popups cast no shadows.
    void SetFrameMode(bool) override {}
    ZoRect* GetFrameInsets(ZoRect* result) const override { return ZoReturn(result); }
    using IZoImage::GetFrameInsets;
    void MarkInnerRect(const ZoRect& rect, int edgeWidth, int cornerRadius) override;

    void Fill(COLORREF color, int alpha) override { FillRect({}, color, alpha, kOpaque); }
    void FillRect(const ZoRect& rect, COLORREF color, int alpha, int strength) override;
    void FillGradient(const ZoRect& rect, COLORREF topLeft, COLORREF topRight, COLORREF bottomLeft,
                      COLORREF bottomRight) override;
    void Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight, int opacity) override;
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int opacity) override;
    void SetPixel(int x, int y, std::uint32_t argb) override;
    [[nodiscard]] std::uint32_t GetPixel(int x, int y) const override;
    void SetAlpha(int alpha, const ZoRect& rect) override;
    void ApplyAlphaGradient(double from, double to, bool vertical, const ZoRect& area) override;

    ZoRect* DrawText(ZoRect* result, const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                     std::uint32_t flags, int length, int opacity) override;
    using IZoImage::DrawText;
    void DrawTextInRect(const wchar_t* text, ZoRect& rect, COLORREF color, const IZoFont* font, std::uint32_t flags,
                        int opacity) override;
    void DrawTextSimple(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                        std::uint32_t flags, int length) override;
    ZoSize* MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                        int maxWidth) const override;
    using IZoImage::MeasureText;

    void DrawTo(IZoImage& target, const ZoRect& destination, int flags) const override;
    void DrawRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const override;
    void CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const override;
    void BlitToDC(HDC dc, const ZoRect& destination, const ZoRect& source, int flags) const override;

    void SetFrameLayout(int frameCount, const ZoRect& margins) override;
    void DrawFrame(IZoImage& target, const ZoRect& destination, int frame, bool keepSize, bool keepMargins,
                   double opacity) const override;

    // Draws one line of text from its top left corner, without clipping it to a rectangle of its own.
    void DrawLiteralText(std::wstring_view text, ZoPoint position, const Typeface& typeface, Pixel color,
                         bool underline);

private:
    // These answer in pixels of the buffer.
    [[nodiscard]] ZoRect GetDrawableArea() const;
    [[nodiscard]] ZoRect ToVisibleArea(const ZoRect& rect) const;
    [[nodiscard]] ZoRect ToVisibleAreaOrAll(const ZoRect& rect) const;

    // Replaces each visible pixel of the rectangle by what `shade` makes of it and of its position in the rectangle.
    template <typename Shader>
    void Shade(const ZoRect& rect, Shader shade);

    Transfer PrepareTransfer(IZoImage& target, const ZoRect& destination, const ZoRect& source) const;
    void CaptureScreen(const ZoRect& rect);

    FontFactory& m_fonts;
    PixelBuffer m_buffer;
    bool m_wantsDC = false;
    ZoPoint m_origin;
    // In pixels of the buffer.
    std::optional<ZoRect> m_clip;
    ZoDrawMode m_drawMode = ZoDrawMode::Default;
    int m_opacity = kOpaque;
    ZoImageQuality m_quality = ZoImageQuality::Fast;
    int m_frameCount = 1;
    ZoRect m_frameMargins;
};
