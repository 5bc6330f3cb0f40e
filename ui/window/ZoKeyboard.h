#pragma once

#include "core/Win32.h"

// Whether a key or mouse button (VK_LBUTTON) was down when the message being processed was sent.
[[nodiscard]] inline bool ZoIsKeyDown(int virtualKey)
{
    return ::GetKeyState(virtualKey) < 0;
}
