#include "ui/window/ZoDrawWnd.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoScaling.h"
#include "core/host/api/IZoSkinElement.h"
#include "core/system/ZoScopeExit.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/VAnimationHelper.h"
#include "ui/window/ZoBackgroundInfo.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoTimerId.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

namespace
{

constexpr UINT kIdleBufferLifetimeMs = 2500;

// The image library's flag for the copy from a paint buffer to its own window.
constexpr int kBlitToScreen = 1;

} // namespace

ZoDrawWnd::ZoDrawWnd() = default;

ZoDrawWnd::~ZoDrawWnd() = default;

void ZoDrawWnd::OnTimer(UINT_PTR id)
{
    if (m_animationHelper && m_animationHelper->OnTimer(id))
        return;

    if (id == ZoTimerId::kReleaseBuffer)
    {
        KillTimer(id);
        FreeBuffers();
        return;
    }
    ZoSystemWnd::OnTimer(id);
}

void ZoDrawWnd::OnPaint(HDC dc, const ZoRect& update)
{
    if (GetState() != ZoWndState::Created)
        return;

    const ZoWndDeleteProbe probe(this);
    UpdateVisualState(ZoGetCursorClientPos(this));
    if (probe.IsGone())
        return;

    // Controls that just changed their look have invalidated themselves; this paint covers that much of it.
    ::ValidateRect(GetHandle(), &update);
    DrawToBuffer(dc, GetHostScaling().RectFromNative(update, ZoCoordinateSpace::Client));
}

void ZoDrawWnd::OnUninitialize()
{
    FreeBuffers();
    m_animationHelper.reset();
    ZoSystemWnd::OnUninitialize();
}

bool ZoDrawWnd::RedrawAnimated(UINT milliseconds, const ZoRect* rect)
{
    const ZoRect area = OrClientRect(rect);
    if (DrawToBuffer(nullptr, area))
        GetAnimationHelper().StartFade(GetBuffer(), area, milliseconds);
    return true;
}

void ZoDrawWnd::StopAnimation()
{
    m_animationHelper.reset();
}

ZoFontHolder ZoDrawWnd::GetFont() const
{
    return {m_font, ZoOwnership::Borrowed};
}

void ZoDrawWnd::SetFont(IZoFont* font, ZoRedraw redraw)
{
    m_font = font;
    const ZoWndDeleteProbe probe(this);
    ZoSystemWnd::SetFont(font, redraw);
    if (redraw == ZoRedraw::Invalidate && !probe.IsGone())
        Invalidate();
}

LRESULT ZoDrawWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZO_DRAWINTO || message == WM_ZO_DRAWBACKGROUND)
        return (wParam != 0 && AnswerDrawRequest(*reinterpret_cast<const ZoDrawRequest*>(wParam))) ? 1 : 0;

    if (message == WM_ENABLE)
        Invalidate();
    return ZoSystemWnd::OnMessage(message, wParam, lParam);
}

void ZoDrawWnd::DrawBackground(CGDIBuffer& surface, const ZoRect& rect)
{
    IZoSkinElement* element = FindSkinElement(L"Frame", L"DialogBack");
    if (element && (!m_backgroundCache || m_backgroundCache->GetSize() != rect.Size()))
    {
        m_backgroundCache = CreateHostImage(rect.Size());
        if (m_backgroundCache)
        {
            element->Draw(*m_backgroundCache, m_backgroundCache->GetRect(), ZoSkinState::kNormal);
            m_backgroundCache->SetDrawMode(ZoDrawMode::Copy);
        }
    }

    if (element && m_backgroundCache)
        m_backgroundCache->DrawTo(surface.GetCanvas(), rect);
    else
        surface.GetCanvas().FillRect(rect, HostColor(Palette::DialogBack));
}

bool ZoDrawWnd::DrawParentBackground(CGDIBuffer& surface, const ZoRect& rect, NoParentBackground otherwise)
{
    const ZoWndDeleteProbe probe(this);
    if (ZoBackgroundInfo::PaintAncestorBack(*this, surface, rect))
        return true;
    if (otherwise == NoParentBackground::DrawOwn && !probe.IsGone())
        DrawBackground(surface, rect);
    return false;
}

bool ZoDrawWnd::DrawSkinElement(CGDIBuffer& surface, const ZoRect& rect, const ZoString& section, const ZoString& item,
                                int state)
{
    IZoSkinElement* element = FindSkinElement(section.c_str(), item.c_str(), /*inherit=*/false);
    if (!element)
        return DrawParentBackground(surface, rect, NoParentBackground::DrawOwn);

    if (element->IsTransparent())
        DrawParentBackground(surface, rect, NoParentBackground::DrawOwn);
    return element->Draw(surface.GetCanvas(), rect, state);
}

bool ZoDrawWnd::DrawToBuffer(HDC target, const ZoRect& update)
{
    // A second draw from inside OnDraw would reset the origin and clip of the first.
    if (m_drawing)
        return false;

    const ZoRect client = GetClientRect();
    if (!GetBuffer().Create(client.Width(), client.Height(), target))
        return false;

    const std::shared_ptr<CGDIBuffer> buffer = m_paintBuffer;
    const ZoRect area = OrClientRect(&update);
    buffer->SaveDC();
    const ZoScopeExit restoreDC([&] { buffer->RestoreDC(); });
    const ZoScopedClip clip(buffer->GetCanvas(), area);

    const ZoWndDeleteProbe probe(this);
    m_drawing = true;
    const bool drew = OnDraw(*buffer, area, ZoGetCursorClientPos(this));
    if (!probe.IsDeleted())
        m_drawing = false;
    if (probe.IsGone())
        return false;

    if (drew)
        Present(*buffer, target, area);
    SetTimer(ZoTimerId::kReleaseBuffer, kIdleBufferLifetimeMs);
    return buffer == m_paintBuffer;
}

void ZoDrawWnd::Present(CGDIBuffer& buffer, HDC target, const ZoRect& update) const
{
    if (m_animationHelper)
        m_animationHelper->Draw(buffer);
    if (target)
        buffer.GetCanvas().BlitToDC(target, update, update, kBlitToScreen);
}

bool ZoDrawWnd::AnswerDrawRequest(const ZoDrawRequest& request)
{
    if (!DrawToBuffer(nullptr, request.source))
        return false;

    const ZoRect destination(request.destination, request.source.Size());
    if (request.canvas)
        GetBuffer().CopyRectTo(*request.canvas, destination, request.source);
    else
        GetBuffer().GetCanvas().BlitToDC(request.dc, destination, request.source);
    return true;
}

ZoRect ZoDrawWnd::OrClientRect(const ZoRect* rect) const
{
    return rect && !rect->IsEmpty() ? *rect : GetClientRect();
}

CGDIBuffer& ZoDrawWnd::GetBuffer()
{
    if (!m_paintBuffer)
        m_paintBuffer = std::make_shared<CGDIBuffer>();
    return *m_paintBuffer;
}

void ZoDrawWnd::FreeBuffers()
{
    m_paintBuffer.reset();
    m_backgroundCache.reset();
}

VAnimationHelper& ZoDrawWnd::GetAnimationHelper()
{
    if (!m_animationHelper)
        m_animationHelper = std::make_unique<VAnimationHelper>(this, ZoTimerId::kAnimation);
    return *m_animationHelper;
}
