#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

class ZoMessageWnd;

// Messages reach a window from inside CreateWindowExW, before its handle is known. So a hook on the creating thread
// binds the first window that starts to be made to the object that waits for it in ZoWndGlobals.

// Registers the class for this module unless it is known already, and answers the name to create windows with:
// the system's "STATIC" class when registering fails.
[[nodiscard]] ZoString ZoRegisterWindowClass(const ZoString& className, WNDPROC procedure);

// The instance that the module's window classes belong to: the application's, or else the program's.
[[nodiscard]] HINSTANCE ZoGetWindowInstance();

// Attaches and subclasses the waiting object, if there still is one.
void ZoAttachPendingWindow(HWND handle);

void ZoRemoveCreationHook();
LRESULT CALLBACK ZoCreationHookProc(int code, WPARAM wParam, LPARAM lParam);

// Removes the hook and leaves the creation lock.
void ZoEndWindowCreation();

// Spans one creation: holds the process-wide creation lock, names the waiting object and installs the hook.
// Scopes nest, for a window that makes children while it is being made.
class [[nodiscard]] ZoWindowCreationScope
{
public:
    explicit ZoWindowCreationScope(ZoMessageWnd& window);
    ~ZoWindowCreationScope() { ZoEndWindowCreation(); }

    ZoWindowCreationScope(const ZoWindowCreationScope&) = delete;
    ZoWindowCreationScope& operator=(const ZoWindowCreationScope&) = delete;
};
