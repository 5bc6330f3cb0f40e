#include "core/host/HostSettings.h"

#include "core/host/ZoProductDLLs.h"

HostSettingsKey OpenHostSettings(const wchar_t* path, ZoSettingsScope scope)
{
    IZoTools* tools = GetZoTools(/*load=*/true);
    return HostSettingsKey(tools ? tools->OpenSettingsKey(path, scope) : nullptr);
}

ZoString GetHostSettingString(const HostSettingsKey& key, const wchar_t* name, const ZoString& defaultValue)
{
    return key ? ZoString(key->ReadString(name, defaultValue.c_str()).c_str()) : defaultValue;
}

int GetHostSettingInt(const HostSettingsKey& key, const wchar_t* name, int defaultValue)
{
    return key ? static_cast<int>(key->ReadInt(name, defaultValue)) : defaultValue;
}
