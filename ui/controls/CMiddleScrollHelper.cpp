#include "ui/controls/CMiddleScrollHelper.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoWndDeleteProbe.h"
#include "ui/window/ZoWndQueries.h"

#include <utility>

namespace
{
constexpr wchar_t kWindowClass[] = L"Quorvane Middle Scroll Window Class";

constexpr UINT_PTR kScrollTimer = 8171;
constexpr UINT kScrollInterval = 30;

constexpr ZoSize kMarkerSize(36, 36);
constexpr ZoPoint kMarkerCenter(17, 17);
constexpr ZoRect kMarkerDisc(1, 1, 34, 34);
} // namespace

ZoTypedWndPtr<CMiddleScrollHelper> CMiddleScrollHelper::Start(IMiddleScrollOwner& owner, const ZoWndPtr& parent,
                                                              const ZoPoint& press, MiddleScrollMode mode)
{
    if (mode == MiddleScrollMode::None || !parent.IsAlive())
        return nullptr;

    // Whatever destroys the window deletes the object, even while the window is being made.
    ZoTypedWndPtr<CMiddleScrollHelper> helper(new CMiddleScrollHelper(owner, parent, press, mode));
    // The weak pointer tells the caller whether the helper survived the start.
    if (helper->CreateMarker())
        static_cast<void>(helper->BeginScrolling());
    else
        delete helper.Get(); // NOLINT(cppcoreguidelines-owning-memory): without a window, nothing else deletes it
    return helper;
}

CMiddleScrollHelper::CMiddleScrollHelper(IMiddleScrollOwner& owner, const ZoWndPtr& parent, const ZoPoint& press,
                                         MiddleScrollMode mode)
    : m_owner(owner), m_scrolled(parent), m_mode(mode), m_pressPoint(press), m_images(mode)
{
}

bool CMiddleScrollHelper::CreateMarker()
{
    const ZoRect rect(m_pressPoint - kMarkerCenter, kMarkerSize);
    return Create(0, kWindowClass, L"", WS_POPUP | WS_VISIBLE,
                  GetHostScaling().RectToNative(rect, ZoCoordinateSpace::Screen), m_scrolled);
}

bool CMiddleScrollHelper::OnCreate(CREATESTRUCTW* create)
{
    if (!ZoSystemWnd::OnCreate(create))
        return false;

    ZoGdiObject<HRGN> region(::CreateEllipticRgn(0, 0, kMarkerSize.cx, kMarkerSize.cy));
    if (::SetWindowRgn(GetHandle(), region.Get(), /*bRedraw=*/TRUE) != 0)
        static_cast<void>(region.Detach()); // The window owns it now.
    return true;
}

ZoFate CMiddleScrollHelper::BeginScrolling()
{
    // Showing the marker took the focus. Taking the capture also ends any other auto-scroll.
    const ZoWndDeleteProbe probe(this);
    if (m_scrolled)
        m_scrolled->SetFocus();
    if (!probe.IsGone())
        ::SetCapture(GetHandle());
    if (probe.IsGone())
        return ZoFate::Gone;

    s_active = this;
    m_keyboardHook.Reset(::SetWindowsHookExW(WH_KEYBOARD, KeyboardHookProc, nullptr, ::GetCurrentThreadId()));
    m_mouseHook.Reset(::SetWindowsHookExW(WH_MOUSE, MouseHookProc, nullptr, ::GetCurrentThreadId()));
    UpdateMotion();
    SetTimer(kScrollTimer, kScrollInterval);
    return ZoFate::Alive;
}

void CMiddleScrollHelper::UpdateMotion()
{
    const MiddleScrollMotion motion = MiddleScrollMotion::FromOffset(ZoGetCursorClientPos() - m_pressPoint, m_mode);
    m_speed = motion.speed;
    m_moved = m_moved || motion.strayed;
    ::SetCursor(m_images.GetCursor(motion.GetDirection()));
}

void CMiddleScrollHelper::OnTimer(UINT_PTR id)
{
    if (id != kScrollTimer)
    {
        ZoSystemWnd::OnTimer(id);
    }
    else if (!m_scrolled.IsAlive())
    {
        Destroy();
    }
    else if (m_speed != ZoPoint())
    {
        m_moved = true;
        m_owner.ScrollBy(m_speed.x, m_speed.y);
    }
}

void CMiddleScrollHelper::OnPaint(HDC dc, const ZoRect&)
{
    const ZoGdiObject<HBRUSH> brush(::CreateSolidBrush(HostColor(Palette::ListBack)));
    const HGDIOBJ previous = ::SelectObject(dc, brush.Get());
    ::Ellipse(dc, kMarkerDisc.left, kMarkerDisc.top, kMarkerDisc.right, kMarkerDisc.bottom);
    ::SelectObject(dc, previous);
    ::DrawIcon(dc, kMarkerDisc.left, kMarkerDisc.top, m_images.GetIcon());
}

void CMiddleScrollHelper::OnButtonDown()
{
    ::ReleaseCapture();
}

void CMiddleScrollHelper::OnButtonUp() const
{
    if (m_moved)
        ::ReleaseCapture();
}

LRESULT CALLBACK CMiddleScrollHelper::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = ::CallNextHookEx(s_active ? s_active->m_keyboardHook.Get() : nullptr, code, wParam, lParam);
    if (s_active && code >= 0)
        ::ReleaseCapture();
    return result;
}

LRESULT CALLBACK CMiddleScrollHelper::MouseHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = ::CallNextHookEx(s_active ? s_active->m_mouseHook.Get() : nullptr, code, wParam, lParam);
    if (!s_active || code < 0 || wParam != WM_MOUSEWHEEL)
        return result;

    ::ReleaseCapture();
    return TRUE;
}

void CMiddleScrollHelper::OnCaptureChanged(ZoByValue<ZoWndPtr> newCapture)
{
    const ZoReceivedCopy received(newCapture);
    if (IsCreated())
        Destroy();
}

bool CMiddleScrollHelper::Destroy()
{
    return !std::exchange(m_insideDestroy, true) && ZoSystemWnd::Destroy();
}

void CMiddleScrollHelper::OnDestroy()
{
    ZoSystemWnd::OnDestroy();
    m_keyboardHook.Reset();
    m_mouseHook.Reset();
    KillTimer(kScrollTimer);
    if (s_active != this)
        return;

    // The cursor that is showing is about to be destroyed.
    s_active = nullptr;
    SetSystemCursor(ZoCursorId::kArrow);
}

void CMiddleScrollHelper::OnNcDestroy()
{
    // A window that is destroyed from outside never gets to OnPostDestroy.
    ZoSystemWnd::OnNcDestroy();
    if (m_insideDestroy)
        return;

    Detach();
    delete this;
}

void CMiddleScrollHelper::OnPostDestroy()
{
    delete this;
}
