#pragma once

#include "core/system/ZoUniqueHandle.h"

// The KERNEL32 entry points that not every Windows has; a missing one is null. The table is built where it is
// needed and keeps the library loaded for as long as it lives.
struct ZoKernel32Functions
{
    ZoKernel32Functions();

    BOOL(WINAPI* GetVolumeNameForVolumeMountPointW)(LPCWSTR, LPWSTR, DWORD) = nullptr;
    HANDLE(WINAPI* CreateNamedPipeW)(LPCWSTR, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, SECURITY_ATTRIBUTES*) = nullptr;
    BOOLEAN(WINAPI* Wow64EnableWow64FsRedirection)(BOOLEAN) = nullptr;
    BOOL(WINAPI* IsWow64Process)(HANDLE, BOOL*) = nullptr;
    BOOL(WINAPI* GetProcessHandleCount)(HANDLE, DWORD*) = nullptr;
    SIZE_T(WINAPI* GetLargePageMinimum)() = nullptr;
    BOOL(WINAPI* GetProcessDEPPolicy)(HANDLE, DWORD*, BOOL*) = nullptr;
    BOOL(WINAPI* SetProcessDEPPolicy)(DWORD) = nullptr;
    BOOL(WINAPI* CancelSynchronousIo)(HANDLE) = nullptr;
    void(WINAPI* GetSystemTimePreciseAsFileTime)(FILETIME*) = nullptr;

    ZoModuleHandle module;
};
