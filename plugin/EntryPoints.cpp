// The module's entry and its three exports.

#include "core/host/ZoBoundaryGuard.h"
#include "plugin/CGallerionLightsPlugin.h"
#include "plugin/CLightsApp.h"
#include "plugin/LightingSettings.h"

namespace
{
CLightsApp theApp;
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved)
{
    return ZoGuardBoundary(L"DllMain", FALSE,
                           [&] { return g_pApp != nullptr && g_pApp->DllMain(instance, reason, reserved); });
}

extern "C" __declspec(dllexport) IGallerionPlugin* GetGallerionPlugin(int index, IGallerionHost* host)
{
    return ZoGuardBoundary(L"GetGallerionPlugin", static_cast<IGallerionPlugin*>(nullptr), [&]() -> IGallerionPlugin* {
        return index == 0 ? new CGallerionLightsPlugin(host) : nullptr;
    });
}

// Both registration exports answer S_OK whatever the store did.
extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer()
{
    ZoGuardBoundary(L"DllRegisterServer", WritePluginRegistration);
    return S_OK;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllUnregisterServer()
{
    ZoGuardBoundary(L"DllUnregisterServer", DeletePluginKeys);
    return S_OK;
}
