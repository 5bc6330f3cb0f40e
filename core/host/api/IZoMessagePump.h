#pragma once

#include "core/Win32.h"

// The host's message loop and the window procedure of all framework windows. Owned by the host.
class IZoMessagePump
{
public:
    // Waits for one message, handles it as DispatchMessage does and leaves it in `message`; false when the application
    // quits. It also returns, with WM_NULL, after a sent message, which may have ended what the caller is waiting for.
    virtual bool PumpMessage(MSG& message) = 0;
    // Offers the message as RouteMessage does; one that nobody consumes is translated and dispatched.
    virtual void DispatchMessage(MSG& message) = 0;
    // Offers the message to PreTranslateMessage of its window and then of the parents; true when one consumed it.
    virtual bool RouteMessage(MSG& message, bool dispatch = false, bool includeParents = true) = 0;

    // Hands each message to the window object that the window map names.
    virtual WNDPROC GetWindowProc() = 0;
    // Puts `savedProc` back as the window's procedure, then resets it to DefWindowProcW.
    virtual void RestoreWindowProc(HWND window, WNDPROC& savedProc) = 0;

protected:
    ~IZoMessagePump() = default;
};
