#include "ui/window/ZoScopedClip.h"

#include "core/host/api/IZoImage.h"

namespace
{

// The zero rectangle would remove the clip instead.
constexpr ZoRect kClipEverything{1, 1, 1, 1};

} // namespace

ZoScopedClip::ZoScopedClip(IZoImage& canvas, const ZoRect& rect) : m_canvas(canvas)
{
    const ZoRect clip = canvas.GetClipRect(m_previous) ? rect.Intersection(m_previous) : rect;
    m_isEmpty = clip.IsEmpty();
    canvas.SetClipRect(m_isEmpty ? kClipEverything : clip);
}

ZoScopedClip::~ZoScopedClip()
{
    m_canvas.SetClipRect(m_previous);
}
