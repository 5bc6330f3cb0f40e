#pragma once

#include "core/ZoRect.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoDrawWnd.h"

// The small window in which an edit control shows the text that an input method is still composing. It floats above
// the control's text area and takes neither the mouse nor the focus. The control owns it, and makes one for each text.
class ZoIMECompositionWnd : public ZoDrawWnd
{
public:
    ZO_WND_CLASS(ZoIMECompositionWnd, ZoDrawWnd);

    static constexpr const wchar_t* kWindowClass = L"Quorvane IME Composition Wnd Class";

    explicit ZoIMECompositionWnd(const ZoString& text) : m_text(text) {}

    // Makes and shows the window. The text area is in screen coordinates.
    bool ShowAbove(const ZoRect& textArea);

    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;

private:
    int MeasureTextWidth() const;

    ZoString m_text;
};
