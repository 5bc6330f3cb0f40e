#include "standin/tools/window/MessagePump.h"

#include "standin/tools/window/WindowMap.h"
#include "ui/window/ZoWnd.h"

#include <utility>

MessagePump::MessagePump(const WindowMap& windows) : m_windows(windows)
{
    s_current = this;
}

MessagePump::~MessagePump()
{
    s_current = nullptr;
}

bool MessagePump::PumpMessage(MSG& message)
{
    // GetMessageW would go on waiting after a sent message, even one that ends the caller's modal loop.
    const unsigned deliveries = m_deliveries;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == 0)
    {
        if (m_deliveries != deliveries)
        {
            message = {};
            return true;
        }
        ::MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }

    if (message.message == WM_QUIT)
    {
        // Every loop around this one has to see it too.
        ::PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    DispatchMessage(message);
    return true;
}

void MessagePump::DispatchMessage(MSG& message)
{
    if (RouteMessage(message, /*dispatch=*/false, /*includeParents=*/true))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

// Walks handles, not objects: each offer may destroy any of the windows.
bool MessagePump::RouteMessage(MSG& message, bool, bool includeParents)
{
    for (HWND handle = message.hwnd; handle; handle = includeParents ? ::GetParent(handle) : nullptr)
    {
        ZoWnd* window = m_windows.Lookup(handle);
        if (window && window->PreTranslateMessage(&message))
            return true;
    }
    return false;
}

void MessagePump::RestoreWindowProc(HWND window, WNDPROC& savedProc)
{
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(savedProc, ::DefWindowProcW)));
}

LRESULT CALLBACK MessagePump::WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessagePump* pump = s_current;
    ZoWnd* window = pump ? pump->m_windows.Lookup(handle) : nullptr;
    if (!window)
        return ::DefWindowProcW(handle, message, wParam, lParam);
    ++pump->m_deliveries;
    return window->ProcessMessage(message, wParam, lParam);
}
