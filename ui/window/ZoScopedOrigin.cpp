#include "ui/window/ZoScopedOrigin.h"

#include "core/host/api/IZoImage.h"

ZoScopedOrigin::ZoScopedOrigin(IZoImage& canvas, const ZoPoint& offset)
    : m_canvas(canvas), m_previous(canvas.GetOrigin())
{
    canvas.SetOrigin(m_previous + offset);
}

ZoScopedOrigin::~ZoScopedOrigin()
{
    m_canvas.SetOrigin(m_previous);
}
