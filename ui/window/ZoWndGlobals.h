#pragma once

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/system/ZoCriticalSection.h"

class ZoMenuManager;
class ZoMessageWnd;

// The state that all windows of the module share. It is made on first use and lasts until the module is unloaded.
// Nothing that it points at is owned.
struct ZoWndGlobals
{
    static ZoWndGlobals& Get();

    // Guards the probe list of every window; never held across a call out.
    ZoCriticalSection probeLock;

    // Held from the start to the end of one native window's creation; guards the two fields after it.
    ZoCriticalSection creationLock;
    ZoMessageWnd* windowBeingCreated = nullptr;
    HHOOK creationHook = nullptr;

    // The rest belongs to the user-interface thread. Points are in screen coordinates.
    ZoPoint lastHoverPoint{-1, -1}; // no hover starts while the mouse stands here
    ZoPoint menuCursorPoint;        // the last cursor position that any menu window acted on
    ZoMenuManager* activeMenuManager = nullptr;
    int menuManagerCount = 0;
};
