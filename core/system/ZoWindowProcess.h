#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

// The program file name, without its folder, of the process that owns a window; empty when there is none.
ZoString GetWindowProcessName(HWND window);
