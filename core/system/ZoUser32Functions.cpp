#include "core/system/ZoUser32Functions.h"

#include "core/system/ZoLibrary.h"

ZoUser32Functions::ZoUser32Functions()
{
    ZoLoadLibrary(module, L"user32.dll");
    ZoBindExport(module, "GetRawInputData", GetRawInputData);
    ZoBindExport(module, "GetRawInputDeviceList", GetRawInputDeviceList);
    ZoBindExport(module, "GetRawInputDeviceInfoW", GetRawInputDeviceInfoW);
    ZoBindExport(module, "RegisterRawInputDevices", RegisterRawInputDevices);
    ZoBindExport(module, "ShutdownBlockReasonCreate", ShutdownBlockReasonCreate);
    ZoBindExport(module, "ChangeWindowMessageFilter", ChangeWindowMessageFilter);
    ZoBindExport(module, "ChangeWindowMessageFilterEx", ChangeWindowMessageFilterEx);
    ZoBindExport(module, "GetPhysicalCursorPos", GetPhysicalCursorPos);
    ZoBindExport(module, "RegisterTouchWindow", RegisterTouchWindow);
    ZoBindExport(module, "GetTouchInputInfo", GetTouchInputInfo);
    ZoBindExport(module, "CloseTouchInputHandle", CloseTouchInputHandle);
    ZoBindExport(module, "GetGestureInfo", GetGestureInfo);
    ZoBindExport(module, "SetProcessDPIAware", SetProcessDPIAware);
    ZoBindExport(module, "SetWindowCompositionAttribute", SetWindowCompositionAttribute);
    ZoBindExport(module, "SetThreadDpiAwarenessContext", SetThreadDpiAwarenessContext);
    ZoBindExport(module, "SetThreadDpiHostingBehavior", SetThreadDpiHostingBehavior);
    ZoBindExport(module, "SetProcessDpiAwarenessContext", SetProcessDpiAwarenessContext);
}
