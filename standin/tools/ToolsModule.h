#pragma once

#include "core/Win32.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

// The handle of the tools library itself.
inline HINSTANCE GetToolsModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
