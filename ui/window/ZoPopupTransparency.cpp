#include "ui/window/ZoPopupTransparency.h"

#include "core/host/HostSettings.h"
#include "core/system/ZoOSVersion.h"

int ZoGetPopupTransparencyMode()
{
    constexpr int kFirstOtherSystem = 2000; // version codes from here on are not Windows
    const int version = GetOSVersion();
    const bool composited = version >= OSVersion::kWindowsVista && version < kFirstOtherSystem;
    return GetHostSettingInt(OpenHostSettings(kHostPropertiesKey), L"General - Popup Transparency Mode",
                             composited ? 0 : 1);
}
