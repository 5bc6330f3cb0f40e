#pragma once

#include "core/Win32.h"

// The linker's name for the header of the module that it links.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's own name

// The handle of the tools library itself.
inline HINSTANCE GetToolsModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
