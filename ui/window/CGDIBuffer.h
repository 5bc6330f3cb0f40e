#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/ZoRect.h"
#include "ui/window/ZoScopedClip.h"
#include "ui/window/ZoScopedOrigin.h"

#include <memory>
#include <vector>

class IZoImage;

// The off-screen surface that windows and controls draw on. It owns one canvas of the host's image library,
// which is made by the first Create and only resized afterwards.
class CGDIBuffer
{
public:
    CGDIBuffer();
    ~CGDIBuffer();

    CGDIBuffer(const CGDIBuffer&) = delete;
    CGDIBuffer& operator=(const CGDIBuffer&) = delete;

    // Makes or resizes the canvas, compatible with the device context if one is given. A failure leaves no canvas.
    [[nodiscard]] bool Create(int width, int height, HDC dc = nullptr);
    void Release();

    [[nodiscard]] bool HasCanvas() const { return m_canvas != nullptr; }
    [[nodiscard]] bool HasDC() const;

    // Requires a canvas. The buffer handed to OnDraw always has one.
    [[nodiscard]] IZoImage& GetCanvas() const;

    // Push and pop the state of the canvas's device context; false when there is none.
    bool SaveDC();
    bool RestoreDC();

    // An opaque one-pixel frame in two colours.
    void Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight);

    // Copies pixels, without blending, from the source rectangle of this buffer into another canvas.
    void CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const;

private:
    ZoBoundaryPtr<IZoImage> m_canvas;
    std::vector<int> m_savedStates;
};
