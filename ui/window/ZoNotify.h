#pragma once

#include "core/Win32.h"

// The notifications that a control fires on itself with FireCallback, and that its owner binds with AddCallback.
// They carry no data unless a comment says so.

// Combo box.
inline constexpr UINT ZO_NOTIFY_DROPDOWN_OPEN = 11;
inline constexpr UINT ZO_NOTIFY_DROPDOWN_CHANGED = 12;
inline constexpr UINT ZO_NOTIFY_DROPDOWN_CLOSE = 13;

// Edit control.
inline constexpr UINT ZO_NOTIFY_EDIT_CHANGED = 20;      // a change was committed
inline constexpr UINT ZO_NOTIFY_EDIT_CHANGED_IDLE = 21; // typing paused with a change pending
inline constexpr UINT ZO_NOTIFY_EDIT_DONE = 22;         // editing ended
inline constexpr UINT ZO_NOTIFY_EDIT_ENTER = 23;
inline constexpr UINT ZO_NOTIFY_EDIT_SUGGESTION = 24; // a suggestion was accepted

// Report control.
inline constexpr UINT ZO_NOTIFY_SELECTION_CHANGED = 30;
inline constexpr UINT ZO_NOTIFY_ITEM_ACTIVATE = 31;
inline constexpr UINT ZO_NOTIFY_CHECK_CHANGED = 1004; // data: the item

// Buttons, check boxes and clickable texts.
inline constexpr UINT ZO_NOTIFY_CLICK = 70;
inline constexpr UINT ZO_NOTIFY_REPEAT = 71; // each tick while the button is held
inline constexpr UINT ZO_NOTIFY_HOVER = 72;  // the hover of a menu button began
inline constexpr UINT ZO_NOTIFY_DBLCLK = 73;
inline constexpr UINT ZO_NOTIFY_RCLICK = 74;
inline constexpr UINT ZO_NOTIFY_MCLICK = 75;

// Scroll bar.
inline constexpr UINT ZO_NOTIFY_SCROLL = 90; // data: the new position

// Any control that edits a value.
inline constexpr UINT ZO_NOTIFY_EXECUTE = 1000;
inline constexpr UINT ZO_NOTIFY_CANCEL = 1001;
inline constexpr UINT ZO_NOTIFY_KILLFOCUS = 1002;
