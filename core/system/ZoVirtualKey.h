#pragma once

#include "core/Win32.h"

// Whether a virtual key is read as pressed with Shift.
enum class ZoShiftState
{
    Unshifted,
    Shifted,
};

// The character that a virtual key stands for on the calling thread's keyboard layout. Shifted, letters are upper case
// and digits and punctuation become the symbols of a US keyboard.
UINT ZoVirtualKeyToChar(UINT virtualKey, ZoShiftState shift);
