#pragma once

#include "core/system/ZoUniqueHandle.h"

// The USER32 entry points that not every Windows has; a missing one is null. The table is built where it is needed
// and keeps the library loaded for as long as it lives.
struct ZoUser32Functions
{
    ZoUser32Functions();

    BOOL(WINAPI* RegisterRawInputDevices)(const RAWINPUTDEVICE*, UINT, UINT) = nullptr;
    UINT(WINAPI* GetRawInputData)(HRAWINPUT, UINT, void*, UINT*, UINT) = nullptr;
    UINT(WINAPI* GetRawInputDeviceList)(RAWINPUTDEVICELIST*, UINT*, UINT) = nullptr;
    UINT(WINAPI* GetRawInputDeviceInfoW)(HANDLE, UINT, void*, UINT*) = nullptr;
    BOOL(WINAPI* ShutdownBlockReasonCreate)(HWND, LPCWSTR) = nullptr;
    BOOL(WINAPI* ChangeWindowMessageFilter)(UINT, DWORD) = nullptr;
    BOOL(WINAPI* ChangeWindowMessageFilterEx)(HWND, UINT, DWORD, CHANGEFILTERSTRUCT*) = nullptr;
    BOOL(WINAPI* GetPhysicalCursorPos)(POINT*) = nullptr;
    BOOL(WINAPI* RegisterTouchWindow)(HWND, ULONG) = nullptr;
    BOOL(WINAPI* GetTouchInputInfo)(HTOUCHINPUT, UINT, TOUCHINPUT*, int) = nullptr;
    BOOL(WINAPI* CloseTouchInputHandle)(HTOUCHINPUT) = nullptr;
    BOOL(WINAPI* GetGestureInfo)(HGESTUREINFO, GESTUREINFO*) = nullptr;
    BOOL(WINAPI* SetProcessDPIAware)() = nullptr;
    HANDLE(WINAPI* SetThreadDpiAwarenessContext)(HANDLE) = nullptr;
    int(WINAPI* SetThreadDpiHostingBehavior)(int) = nullptr;
    BOOL(WINAPI* SetProcessDpiAwarenessContext)(HANDLE) = nullptr;
    BOOL(WINAPI* SetWindowCompositionAttribute)(HWND, void*) = nullptr;

    ZoModuleHandle module;
};
