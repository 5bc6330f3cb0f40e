#include "plugin/LightingSettings.h"

#include "core/ZoApp.h"
#include "core/host/HostSettings.h"
#include "core/system/ZoLibrary.h"
#include "core/system/ZoUniqueHandle.h"
#include "plugin/api/IGallerionPlugin.h"

namespace
{
constexpr const wchar_t* kPluginsKey = L"Plugins\\Gallerion";
constexpr const wchar_t* kLightingName = L"Lighting";
constexpr const wchar_t* kLightingKey = L"Plugins\\Gallerion\\Lighting";

constexpr const wchar_t* kHideAllValue = L"Hide All On and Off";
constexpr const wchar_t* kLegacyServerValue = L"Path";
constexpr const wchar_t* kServerValue = L"LastSelectedAmbrelServer";

using RegDeleteKeyExFunction = LSTATUS WINAPI(HKEY, LPCWSTR, REGSAM, DWORD);

void DeleteObsoleteKey(HKEY root, const wchar_t* pluginsPath)
{
    constexpr const wchar_t* kObsoleteName = L"Lights";
    // The oldest systems lack this function.
    static const auto deleteKeyEx =
        ZoGetExport<RegDeleteKeyExFunction>(::GetModuleHandleW(L"Advapi32.dll"), "RegDeleteKeyExW");

    ZoKeyHandle plugins;
    if (::RegOpenKeyExW(root, pluginsPath, 0, KEY_READ | KEY_WRITE, plugins.Receive()) != ERROR_SUCCESS)
        return;
    if (deleteKeyEx)
        deleteKeyEx(plugins.Get(), kObsoleteName, 0, 0);
    else
        ::RegDeleteKeyW(plugins.Get(), kObsoleteName);
}

ZoString ReadLegacyServerPath(const HostSettingsKey& lighting)
{
    return GetHostSettingString(lighting, kLegacyServerValue);
}
} // namespace

void WritePluginRegistration()
{
    const HostSettingsKey key = OpenHostSettings(kLightingKey, ZoSettingsScope::Registration);
    if (!key)
        return;

    key->WriteInt(L"IVersion", IGallerionPlugin::kInterfaceVersion);
    key->WriteString(L"Company", L"Quorvane, Inc.");
    key->WriteString(L"Path", GetModulePath(GetAppInstance()).c_str());
    key->WriteString(L"Version", L"1.0.1");
    key->WriteString(L"URL", L"https://www.example.com/");
    key->WriteString(L"Copyright", L"Copyright (c) Quorvane, Inc.");
    key->WriteString(L"Description", L"Gallerion Lights plug-in.");
}

void DeletePluginKeys()
{
    for (const ZoSettingsScope scope : {ZoSettingsScope::Registration, ZoSettingsScope::User})
    {
        if (const HostSettingsKey plugins = OpenHostSettings(kPluginsKey, scope))
            plugins->DeleteSubKey(kLightingName);
    }
}

void DeleteObsoletePluginKeys()
{
    DeleteObsoleteKey(HKEY_CURRENT_USER, L"SOFTWARE\\Quorvane\\Lumora 23\\Plugins\\Gallerion\\");
    DeleteObsoleteKey(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Quorvane\\Lumora 23\\Plugins\\Gallerion\\");
}

bool GetHideAllOnAndOff()
{
    return GetHostSettingInt(OpenHostSettings(kLightingKey), kHideAllValue, 0) != 0;
}

void SetHideAllOnAndOff(bool hide)
{
    if (const HostSettingsKey key = OpenHostSettings(kLightingKey))
        key->WriteInt(kHideAllValue, hide ? 1 : 0);
}

ZoString GetLastSelectedServer()
{
    const HostSettingsKey lighting = OpenHostSettings(kLightingKey);
    const ZoString legacy = ReadLegacyServerPath(lighting);
    ZoString server = GetHostSettingString(OpenHostSettings(kHostPropertiesKey), kServerValue);

    if (server.IsEmpty() && !legacy.IsEmpty())
    {
        server = legacy;
        // The old value goes only once the new one is safe.
        if (!SetLastSelectedServer(server))
            return server;
    }
    if (lighting)
        lighting->DeleteValue(kLegacyServerValue);
    return server;
}

bool SetLastSelectedServer(const ZoString& server)
{
    const HostSettingsKey key = OpenHostSettings(kHostPropertiesKey);
    return key && key->WriteString(kServerValue, server.c_str());
}
