#pragma once

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoWndPtr.h"

// Questions about windows, the cursor and the focus. They keep no state, run on the user-interface thread, and
// answer an empty value or false for an empty pointer or a handle that is no window.

// Conditions for ZoFindWindow.
namespace FindWindowFlags
{
inline constexpr UINT kOwnProcess = 0x2;
inline constexpr UINT kVisible = 0x4;
inline constexpr UINT kOwnThread = 0x8; // only looked at together with kOwnProcess
} // namespace FindWindowFlags

// Stands for the cursor's position where a screen point is expected.
inline constexpr ZoPoint kAtCursor{-1, -1};

// The first top-level window, in z-order, that meets the conditions.
[[nodiscard]] HWND ZoFindWindow(UINT flags);

// How far up a window's parent chain reaches. A popup's parent is its owner, so the whole chain runs on through the
// owners; within the top level it ends at the first window that is not a child.
enum class ZoParentChain
{
    ThroughOwners,
    WithinTopLevel,
};

// Whether the ancestor is the window itself or lies on its parent chain.
[[nodiscard]] bool ZoIsDescendantWnd(const ZoWndPtr& window, const ZoWndPtr& ancestor, ZoParentChain chain);

// Whether the foreground window belongs to the process of the window's native host.
[[nodiscard]] bool ZoIsForegroundProcessWnd(const ZoWndPtr& window);

// The innermost window at a screen point, windowless controls included.
[[nodiscard]] ZoWndPtr ZoWindowFromPoint(const ZoPoint& screenPoint);

// Whether the point is over the window, one of its descendants or a tooltip, while the window's top-level window has
// the focus, its process is in the foreground and no menu of another window is open.
[[nodiscard]] bool ZoIsMouseOverWnd(const ZoWndPtr& window, const ZoPoint& screenPoint = kAtCursor);

[[nodiscard]] ZoString ZoGetWindowClassName(HWND handle);

// The window's text; for a list box, the text of its selected item.
[[nodiscard]] ZoString ZoGetWindowText(HWND handle);

// The window itself or its nearest ancestor that has a native handle.
[[nodiscard]] ZoWndPtr ZoGetNativeWindow(const ZoWndPtr& window);

// Which focused window to answer: the native window that has the keyboard focus, or the windowless control that has
// it inside that window (the native window itself when none has).
enum class ZoFocusDepth
{
    NativeWindow,
    Innermost,
};

[[nodiscard]] ZoWndPtr ZoGetFocusWnd(ZoFocusDepth depth);

// The window's rectangle in screen coordinates.
[[nodiscard]] ZoRect ZoGetWindowRect(const ZoWndPtr& window);

// The cursor's position in the window's client coordinates; without a window, in screen coordinates.
[[nodiscard]] ZoPoint ZoGetCursorClientPos(const ZoWndPtr& window = {});
