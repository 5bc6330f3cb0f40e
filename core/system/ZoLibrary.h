#pragma once

#include "core/Win32.h"
#include "core/system/ZoUniqueHandle.h"
#include "core/text/ZoString.h"

// Loading libraries at run time with a uniform failure report, and binding their exports.

// The size of the buffers handed to Windows for a path.
inline constexpr DWORD kPathBufferLength = 2080;

// A flag of ZoLoadLibrary, beside those of LoadLibraryExW: a failure is also written to the host's log.
inline constexpr DWORD kLogLoadFailure = 0x80000000;

// Frees what the holder has, then loads the library into it.
bool ZoLoadLibrary(ZoModuleHandle& module, const wchar_t* path, DWORD flags = 0);
void ZoFreeLibrary(ZoModuleHandle& module);

// The full file name of a module, or of the program for null; empty on failure.
ZoString GetModulePath(HMODULE module);

// An export as a pointer to the given function type; null when the module or the export is missing.
template <typename Function>
Function* ZoGetExport(HMODULE module, const char* name)
{
    if (!module)
        return nullptr;
    // void (*)() is the one function type that converts to every other without a warning.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

template <typename Function>
Function* ZoGetExport(const ZoModuleHandle& module, const char* name)
{
    return ZoGetExport<Function>(module.Get(), name);
}

// The same, with the function type taken from the pointer that receives the export.
template <typename Function>
void ZoBindExport(const ZoModuleHandle& module, const char* name, Function*& entry)
{
    entry = ZoGetExport<Function>(module, name);
}
