#pragma once

#include "core/containers/ZoOwnedPtr.h"
#include "core/host/api/IZoSettingsKey.h"
#include "core/host/api/IZoTools.h"
#include "core/text/ZoString.h"

// The host's settings store. The holder closes the key; it is empty when the host gives none, and then every value
// reads as its default.
using HostSettingsKey = ZoOwnedPtr<IZoSettingsKey>;

// The key of the settings that the host and all its modules share.
inline constexpr const wchar_t* kHostPropertiesKey = L"Properties";

// Opens a key inside the host's own branch, loading the tools library if need be.
[[nodiscard]] HostSettingsKey OpenHostSettings(const wchar_t* path, ZoSettingsScope scope = ZoSettingsScope::User);

ZoString GetHostSettingString(const HostSettingsKey& key, const wchar_t* name, const ZoString& defaultValue = {});
int GetHostSettingInt(const HostSettingsKey& key, const wchar_t* name, int defaultValue);
