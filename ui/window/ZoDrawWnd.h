#pragma once

#include "core/ZoBoundary.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoSystemWnd.h"

#include <memory>

class VAnimationHelper;
struct ZoDrawRequest;

// A native window that paints without flicker: OnDraw draws into one off-screen buffer, of which only the updated
// rectangle goes to the screen. A window that has not painted for a while gives its buffers back.
// OnDraw draws for the whole client rectangle; the buffer's clip limits it to the update.
class ZoDrawWnd : public ZoSystemWnd
{
public:
    ZO_WND_CLASS(ZoDrawWnd, ZoSystemWnd);

    ZoDrawWnd();
    ~ZoDrawWnd() override;

    // ZoWndEvents
    void OnTimer(UINT_PTR id) override;
    void OnPaint(HDC dc, const ZoRect& update) override;

    // ZoWnd
    void OnUninitialize() override;
    bool RedrawAnimated(UINT milliseconds, const ZoRect* rect = nullptr) override;
    void StopAnimation() override;

    // ZoBasicWnd
    [[nodiscard]] ZoFontHolder GetFont() const override;
    void SetFont(IZoFont* font, ZoRedraw redraw) override;

    // ZoMessageWnd
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnEraseBkgnd(HDC) override { return true; }

    // The dialog background, stretched over the rectangle.
    virtual void DrawBackground(CGDIBuffer& surface, const ZoRect& rect);

    // What DrawParentBackground paints when no ancestor can: nothing, or the window's own DrawBackground.
    enum class NoParentBackground
    {
        LeaveAsIs,
        DrawOwn,
    };

    // Has the nearest ancestor that can do so paint what lies under the rectangle, and answers whether one did.
    virtual bool DrawParentBackground(CGDIBuffer& surface, const ZoRect& rect, NoParentBackground otherwise);

    // Draws a skin element, over the parent's background where that shows through or the element is missing.
    virtual bool DrawSkinElement(CGDIBuffer& surface, const ZoRect& rect, const ZoString& section, const ZoString& item,
                                 int state);

    // Draws the update rectangle (empty for all) into the buffer and from there into the device context, if one is
    // given. False when the buffer does not hold the result afterwards; the window may then be gone.
    bool DrawToBuffer(HDC target, const ZoRect& update);

    // The buffer as the last paint left it. It has no canvas before the first paint and after FreeBuffers.
    [[nodiscard]] CGDIBuffer& GetBuffer();
    void FreeBuffers();

    // Made on first use; StopAnimation deletes it.
    [[nodiscard]] VAnimationHelper& GetAnimationHelper();

private:
    [[nodiscard]] ZoRect OrClientRect(const ZoRect* rect) const;
    void Present(CGDIBuffer& buffer, HDC target, const ZoRect& update) const;
    bool AnswerDrawRequest(const ZoDrawRequest& request);

    IZoFont* m_font = nullptr;
    std::shared_ptr<CGDIBuffer> m_paintBuffer; // a running paint shares it, in case OnDraw destroys the window
    std::unique_ptr<VAnimationHelper> m_animationHelper;
    ZoBoundaryPtr<IZoImage> m_backgroundCache; // the skin's background at the size last asked for
    bool m_drawing = false;
};
