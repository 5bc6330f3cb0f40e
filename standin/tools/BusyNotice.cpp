#include "standin/tools/BusyNotice.h"

#include "core/ZoRect.h"
#include "core/host/api/IZoWaitMessageCallback.h"
#include "core/system/ZoScopeExit.h"
#include "standin/tools/Theme.h"

#include <algorithm>

namespace
{
constexpr ZoSize kCardSize(440, 56);
constexpr int kCardGap = 8;
constexpr int kPadding = 16;
constexpr int kCancelWidth = 72;
constexpr ZoSize kBarSize(110, 3);
constexpr int kBarStep = 11;
constexpr DWORD kStepMs = 40;

constexpr ZoRect kCardRect(kCardSize);
constexpr ZoRect kCancelRect(kCardSize.Width() - kCancelWidth, 0, kCardSize.Width(), kCardSize.Height());

void FillSolid(HDC dc, const ZoRect& rect, COLORREF color)
{
    ::SetDCBrushColor(dc, color);
    ::FillRect(dc, &rect, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

void DrawLabel(HDC dc, const wchar_t* text, ZoRect rect, COLORREF color)
{
    ::SetTextColor(dc, color);
    ::DrawTextW(dc, text, -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

ZoPoint GetCardPosition(int place)
{
    ZoRect workArea;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, static_cast<RECT*>(&workArea), 0);
    return workArea.Center() - kCardRect.Center() + ZoPoint(0, place * (kCardSize.Height() + kCardGap));
}
} // namespace

int BusyNotice::Stack::Push(BusyNotice& notice)
{
    const ZoAutoLock lock(m_lock);
    m_notices.push_back(&notice);
    return static_cast<int>(m_notices.size()) - 1;
}

void BusyNotice::Stack::Remove(BusyNotice& notice)
{
    const ZoAutoLock lock(m_lock);
    std::erase(m_notices, &notice);
}

void BusyNotice::Stack::CancelAll()
{
    const ZoAutoLock lock(m_lock);
    for (BusyNotice* notice : m_notices)
        notice->Cancel();
}

BusyNotice::BusyNotice(Stack& stack, const ObserverLink& observer, const wchar_t* text, int delayMs,
                       IZoWaitMessageCallback* callback)
    : m_stack(stack), m_observer(observer), m_callback(callback), m_text(text ? text : L"")
{
    const int place = m_stack.Push(*this);
    if (!m_observer->OnBusyText(m_text.c_str()) && m_closed)
        m_thread = std::thread(&BusyNotice::Run, this, delayMs, place);
}

BusyNotice::~BusyNotice()
{
    m_stack.Remove(*this);
    ::SetEvent(m_closed.Get());
    if (m_thread.joinable())
        m_thread.join();
}

void BusyNotice::SetText(const wchar_t* text)
{
    {
        const ZoAutoLock lock(m_textLock);
        m_text = text ? text : L"";
    }
    m_observer->OnBusyText(GetText().c_str());
}

LRESULT CALLBACK BusyNotice::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    BusyNotice* notice = WindowClass::GetOwner<BusyNotice>(window);
    switch (message)
    {
    case WM_PAINT:
        notice->Paint(window);
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, IDC_APPSTARTING));
        return TRUE;
    case WM_LBUTTONUP:
        if (kCancelRect.Contains({LOWORD(lParam), HIWORD(lParam)}))
            notice->Cancel();
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

void BusyNotice::Run(int delayMs, int place)
{
    const HANDLE closed = m_closed.Get();
    if (::WaitForSingleObject(closed, std::max(delayMs, 0)) != WAIT_TIMEOUT)
        return;

    const ZoUniqueHandle<HWND, ::DestroyWindow> window(
        m_stack.GetWindowClass().Create(this, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP, nullptr));
    if (!window)
        return;
    const ZoPoint position = GetCardPosition(place);
    ::SetWindowPos(window.Get(), HWND_TOPMOST, position.x, position.y, kCardSize.Width(), kCardSize.Height(),
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);

    do
    {
        ++m_step;
        ::InvalidateRect(window.Get(), nullptr, FALSE);
        for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0;)
            ::DispatchMessageW(&message);
    } while (::WaitForSingleObject(closed, kStepMs) == WAIT_TIMEOUT);
}

void BusyNotice::Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC target = ::BeginPaint(window, &paint);
    const ZoScopeExit endPaint([&] { ::EndPaint(window, &paint); });

    const ZoGdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(target, kCardSize.Width(), kCardSize.Height()));
    const ZoMemoryDC buffer(::CreateCompatibleDC(target));
    const HDC dc = buffer.Get();
    ::SelectObject(dc, bitmap.Get());
    ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    ::SetBkMode(dc, TRANSPARENT);

    FillSolid(dc, kCardRect, Theme::kBorder);
    FillSolid(dc, kCardRect.Deflated(1, 1), Theme::kSurface);
    const int barLeft = m_step * kBarStep % (kCardSize.Width() + kBarSize.Width()) - kBarSize.Width();
    FillSolid(dc, ZoRect({barLeft, kCardSize.Height() - kBarSize.Height()}, kBarSize), Theme::kAccent);

    const ZoRect textInsets(kPadding, 0, kPadding + (m_callback ? kCancelWidth : 0), 0);
    DrawLabel(dc, GetText().c_str(), kCardRect.Deflated(textInsets), Theme::kText);
    if (m_callback)
        DrawLabel(dc, L"Cancel", kCancelRect, Theme::kAccent);

    ::BitBlt(target, 0, 0, kCardSize.Width(), kCardSize.Height(), dc, 0, 0, SRCCOPY);
}

void BusyNotice::Cancel()
{
    if (m_callback)
        m_callback->OnWaitMessageCancel();
}

std::wstring BusyNotice::GetText()
{
    const ZoAutoLock lock(m_textLock);
    return m_text;
}
