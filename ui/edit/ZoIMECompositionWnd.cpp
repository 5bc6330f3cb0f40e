#include "ui/edit/ZoIMECompositionWnd.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoImage.h"
#include "ui/window/CGDIBuffer.h"

#include <algorithm>

namespace
{
constexpr int kPadding = 6;
constexpr int kMinTextWidth = 100;
constexpr int kWidthPercent = 120;
constexpr COLORREF kBackground = RGB(255, 255, 255);
} // namespace

bool ZoIMECompositionWnd::ShowAbove(const ZoRect& textArea)
{
    const int height = GetButtonHeight();
    const int top = textArea.top - 2 * height;
    ZoRect rect = ZoRect(textArea.left, top, textArea.right, top + height).Inflated(kPadding, kPadding);
    rect.right = rect.left + std::max(MeasureTextWidth(), ZoScale(kMinTextWidth)) * kWidthPercent / 100;

    if (!Create(WS_EX_CLIENTEDGE | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, kWindowClass, L"", WS_POPUP, rect, nullptr))
        return false;

    SetVisible(true);
    return true;
}

bool ZoIMECompositionWnd::OnDraw(CGDIBuffer& buffer, const ZoRect&, const ZoPoint&)
{
    ZoRect area = GetClientRect().Deflated(kPadding, kPadding);
    if (const int width = MeasureTextWidth(); width >= 0)
        area.right = area.left + width;

    IZoImage& canvas = buffer.GetCanvas();
    canvas.FillRect({}, kBackground);
    canvas.DrawText(m_text.c_str(), area, HostColor(Palette::Text), /*font=*/nullptr, ZoTextFlags::kNone);
    return true;
}

int ZoIMECompositionWnd::MeasureTextWidth() const
{
    return GetHostFontFactory().MeasureText(m_text.c_str()).cx;
}
