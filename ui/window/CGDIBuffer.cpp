#include "ui/window/CGDIBuffer.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"

#include <cassert>

CGDIBuffer::CGDIBuffer() = default;

CGDIBuffer::~CGDIBuffer() = default;

bool CGDIBuffer::Create(int width, int height, HDC dc)
{
    if (!m_canvas)
    {
        m_canvas = CreateHostImage();
        m_canvas->SetGDIBufferMode(true);
    }
    if (!m_canvas->Create(width, height, dc))
        Release();
    return HasCanvas();
}

void CGDIBuffer::Release()
{
    m_canvas.reset();
    m_savedStates.clear();
}

bool CGDIBuffer::HasDC() const
{
    return m_canvas && m_canvas->HasDC();
}

IZoImage& CGDIBuffer::GetCanvas() const
{
    assert(m_canvas);
    return *m_canvas;
}

bool CGDIBuffer::SaveDC()
{
    if (!HasDC())
        return false;
    m_savedStates.push_back(::SaveDC(m_canvas->GetDC()));
    return true;
}

bool CGDIBuffer::RestoreDC()
{
    if (!HasDC())
        return false;
    if (!m_savedStates.empty())
    {
        ::RestoreDC(m_canvas->GetDC(), m_savedStates.back());
        m_savedStates.pop_back();
    }
    return true;
}

void CGDIBuffer::Draw3dRect(const ZoRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    GetCanvas().Draw3dRect(rect, topLeft, bottomRight, kOpaque);
}

void CGDIBuffer::CopyRectTo(IZoImage& target, const ZoRect& destination, const ZoRect& source) const
{
    IZoImage& canvas = GetCanvas();
    const ZoDrawMode previousMode = canvas.GetDrawMode();
    canvas.SetDrawMode(ZoDrawMode::Copy);
    canvas.CopyRectTo(target, destination, source);
    canvas.SetDrawMode(previousMode);
}
