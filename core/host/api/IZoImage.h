#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "core/host/api/Opacity.h"
#include "core/host/api/ZoTextFlags.h"

#include <cstdint>

class IZoFont;

// How an image combines with the one that it is drawn onto.
enum class ZoDrawMode : int
{
    // As Blend.
    Default = 0,
    // Replaces the target's pixels.
    Copy = 1,
    // Replaces them too, and the result is as translucent as the image and its opacity make it.
    KeepAlpha = 16,
    // Lays the image over the target, by its alpha channel and its opacity.
    Blend = 32,
};

// How an image is resampled when it is drawn at another size.
enum class ZoImageQuality : int
{
    Fast = 0,
    Smooth = 2,
};

// An off-screen image with an alpha channel, which is also the canvas that windows draw on. The caller owns it.
// Drawing and the clip are relative to the origin. The top byte of a COLORREF is ignored.
class IZoImage
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // A new size gives a transparent image; at the same size the pixels stay. Both reset the origin and the clip.
    virtual bool Create(int width, int height, HDC compatibleDC = nullptr, int flags = 0) = 0;
    // Creates the image at the rectangle's size and draws a rounded shape over all of it: filled, or only an edge of
    // `edgeWidth` when hollow. With `overScreen` the shape lies on a copy of what the screen shows in the rectangle.
    virtual bool CreateShape(const ZoRect& rect, int edgeWidth, int cornerRadius, int opacity, COLORREF color = 0,
                             bool hollow = false, bool overScreen = false) = 0;
    // Takes the other image's size, pixels and frame layout.
    virtual bool CopyFrom(const IZoImage& source) = 0;
    [[nodiscard]] virtual bool IsValid() const = 0;
    // (0, 0, width, height).
    virtual ZoRect* GetRect(ZoRect* result) const = 0;
    [[nodiscard]] ZoRect GetRect() const
    {
        return ZoCallReturning<ZoRect>([&](ZoRect* result) { return GetRect(result); });
    }
    virtual ZoSize* GetSize(ZoSize* result) const = 0;
    [[nodiscard]] ZoSize GetSize() const
    {
        return ZoCallReturning<ZoSize>([&](ZoSize* result) { return GetSize(result); });
    }

    // Set before Create, it gives the image a device context.
    virtual void SetGDIBufferMode(bool enabled) = 0;
    [[nodiscard]] virtual bool HasDC() const = 0;
    virtual HDC GetDC() = 0;

    // An all-zero rectangle removes the clip. Any other empty one lets nothing through.
    virtual void SetClipRect(const ZoRect& rect, bool relativeToOrigin = true) = 0;
    // Fills `rect` and returns its address; without a clip, returns null and leaves it alone.
    virtual ZoRect* GetClipRect(ZoRect& rect, bool relativeToOrigin = true) const = 0;
    // The pixel of the image at which later drawing has its (0, 0).
    virtual void SetOrigin(const ZoPoint& origin) = 0;
    virtual ZoPoint* GetOrigin(ZoPoint* result) const = 0;
    [[nodiscard]] ZoPoint GetOrigin() const
    {
        return ZoCallReturning<ZoPoint>([&](ZoPoint* result) { return GetOrigin(result); });
    }
    // What a caller has to add to its coordinates, over and above the origin.
    virtual ZoPoint* GetDrawOffset(ZoPoint* result) const = 0;
    [[nodiscard]] ZoPoint GetDrawOffset() const
    {
        return ZoCallReturning<ZoPoint>([&](ZoPoint* result) { return GetDrawOffset(result); });
    }

    // These govern how this image is drawn onto another.
    [[nodiscard]] virtual ZoDrawMode GetDrawMode() const = 0;
    virtual void SetDrawMode(ZoDrawMode mode) = 0;
    [[nodiscard]] virtual int GetOpacity() const = 0;
    virtual void SetOpacity(int opacity) = 0;
    virtual void SetQuality(ZoImageQuality quality) = 0;

    // In frame mode the image is the face of a popup, and the insets are the room that its drop shadow takes.
    virtual void SetFrameMode(bool enabled) = 0;
    virtual ZoRect* GetFrameInsets(ZoRect* result) const = 0;
    [[nodiscard]] ZoRect GetFrameInsets() const
    {
        return ZoCallReturning<ZoRect>([&](ZoRect* result) { return GetFrameInsets(result); });
    }
    // Turns the part of a shape that is to carry content into a blank sheet.
    virtual void MarkInnerRect(const ZoRect& rect, int edgeWidth, int cornerRadius) = 0;

    virtual void Fill(COLORREF color, int alpha) = 0;
    // Moves the pixels towards the colour and `alpha` by `strength`. An all-zero rectangle means the whole image.
    virtual void FillRect(const ZoRect& rect, COLORREF color, int alpha = kOpaque, int strength = kOpaque) = 0;
    virtual void FillGradient(const ZoRect& rect, COLORREF topLeft, COLORREF topRight, COLORREF bottomLeft,
                              COLORREF bottomRight) = 0;
    // A frame of one pixel, just inside the rectangle.
    virtual void Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight, int opacity = kOpaque) = 0;
    // The end point is left out.
    virtual void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int opacity = kOpaque) = 0;
    // Pixels are 0xAARRGGBB. Outside the image they read as 0.
    virtual void SetPixel(int x, int y, std::uint32_t argb) = 0;
    [[nodiscard]] virtual std::uint32_t GetPixel(int x, int y) const = 0;
    // An all-zero rectangle means the whole image.
    virtual void SetAlpha(int alpha, const ZoRect& rect = {}) = 0;
    // Multiplies the alpha channel by a factor that runs from `from` to `to`, downwards or to the right.
    virtual void ApplyAlphaGradient(double from, double to, bool vertical, const ZoRect& area) = 0;

    // Text is clipped to its rectangle and laid out by ZoTextFlags. A null font is the default one; a negative length
    // means the whole text. The result is the rectangle with its right edge at left + the width that the text needs.
    virtual ZoRect* DrawText(ZoRect* result, const wchar_t* text, const ZoRect& rect, COLORREF color,
                             const IZoFont* font, std::uint32_t flags, int length, int opacity) = 0;
    ZoRect DrawText(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font, std::uint32_t flags,
                    int length = -1, int opacity = kOpaque)
    {
        return ZoCallReturning<ZoRect>(
            [&](ZoRect* result) { return DrawText(result, text, rect, color, font, flags, length, opacity); });
    }
    // As DrawText, with the result left in `rect`. A negative opacity means opaque.
    virtual void DrawTextInRect(const wchar_t* text, ZoRect& rect, COLORREF color, const IZoFont* font,
                                std::uint32_t flags, int opacity = kOpaque) = 0;
    // As DrawText, always on one line.
    virtual void DrawTextSimple(const wchar_t* text, const ZoRect& rect, COLORREF color, const IZoFont* font,
                                std::uint32_t flags, int length = -1) = 0;
    virtual ZoSize* MeasureText(ZoSize* result, const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                                int maxWidth) const = 0;
    ZoSize MeasureText(const wchar_t* text, const IZoFont* font, std::uint32_t flags,
                       int maxWidth = kNoWidthLimit) const
    {
        return ZoCallReturning<ZoSize>(
            [&](ZoSize* result) { return MeasureText(result, text, font, flags, maxWidth); });
    }

    // These stretch the whole image, or a part of it, into a rectangle of the target, by the draw mode and opacity.
    virtual void DrawTo(IZoImage& target, const ZoRect& destination, int flags = 0) const = 0;
    virtual void DrawRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const = 0;
    // Copies the pixels as they are, whatever the draw mode.
    virtual void CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const = 0;
    // Touches only the destination rectangle of the device context.
    virtual void BlitToDC(HDC dc, const ZoRect& destination, const ZoRect& source, int flags = 0) const = 0;

    // Divides the image into frames of equal width. The margins of a frame keep their size when it is stretched.
    virtual void SetFrameLayout(int frameCount, const ZoRect& margins) = 0;
    // Draws one frame. With `keepSize` it is centred instead of stretched; `opacity` multiplies the image's own.
    virtual void DrawFrame(IZoImage& target, const ZoRect& destination, int frame, bool keepSize = false,
                           bool keepMargins = true, double opacity = 1.0) const = 0;

protected:
    ~IZoImage() = default;
};
