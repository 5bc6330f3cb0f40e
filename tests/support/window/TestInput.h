#pragma once

#include "ui/window/ZoWnd.h"

#include <string_view>

// Real input, sent through the system, so that cursor, capture, focus and key states behave as they do for a user.
// Each call returns when the input has been handled (but see ModalScript). Points are in the given window's client
// coordinates; the window may be a windowless control.

enum class Modifiers
{
    None = 0,
    Shift = 1,
    Ctrl = 2,
    CtrlShift = Ctrl | Shift,
    Alt = 4,
};

namespace TestMouse
{
struct Options
{
    ZoMouseButton button = ZoMouseButton::Left;
    Modifiers modifiers = Modifiers::None;
};

void MoveTo(const ZoWnd& window, const ZoPoint& point);
void MoveTo(const ZoWnd& window); // its centre
void MoveToScreen(const ZoPoint& point);

// To a corner of the screen that no test window covers.
void MoveAway();

// Where the cursor is. A press always starts a new click sequence.
void Press(ZoMouseButton button = ZoMouseButton::Left);
void Release(ZoMouseButton button = ZoMouseButton::Left);

// Two calls make two single clicks, however fast they follow; one call with a count of 2 makes a double click,
// however slow the machine is.
void Click(const ZoWnd& window, const ZoPoint& point, const Options& options = {}, int count = 1);
void Click(const ZoWnd& window); // its centre
void RightClick(const ZoWnd& window, const ZoPoint& point);
void DoubleClick(const ZoWnd& window, const ZoPoint& point);

// Presses, moves in a few steps and releases.
void Drag(const ZoWnd& window, const ZoPoint& from, const ZoPoint& to, const Options& options = {});

// Positive notches turn away from the user (scrolling up), or to the right.
void Wheel(const ZoWnd& window, const ZoPoint& point, int notches, Modifiers modifiers = Modifiers::None);
void HorizontalWheel(const ZoWnd& window, const ZoPoint& point, int notches);
} // namespace TestMouse

namespace TestKeyboard
{
// Down and up. Letters and digits are their upper-case characters: Press('A', Modifiers::Ctrl).
void Press(UINT key, Modifiers modifiers = Modifiers::None);

void Down(UINT key);
void Up(UINT key);

// With the keys of the keyboard layout where it has them.
void Type(std::wstring_view text);
} // namespace TestKeyboard

// Lets go of every key and button that is down, and restores the system's double-click time.
void ResetTestInput();
