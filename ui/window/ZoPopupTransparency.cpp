#include "ui/window/ZoPopupTransparency.h"

#include "core/host/HostSettings.h"
#include "core/system/ZoOSVersion.h"

int ZoGetPopupTransparencyMode()
{
    return GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"General - Popup Transparency Mode",
                             ZoGetDefaultPopupTransparencyMode(GetOSVersion()));
}

int ZoGetDefaultPopupTransparencyMode(int osVersion)
{
    constexpr int kFirstOtherSystem = 2000; // version codes from here on are not Windows
    const bool composited = osVersion >= OSVersion::kWindowsVista && osVersion < kFirstOtherSystem;
    return composited ? 0 : 1;
}
