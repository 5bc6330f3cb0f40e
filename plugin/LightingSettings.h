#pragma once

#include "core/text/ZoString.h"

// Everything that the plug-in keeps in the host's settings store. Without a store nothing is written, and every
// setting reads as its default.

// The values by which the host finds the plug-in.
void WritePluginRegistration();
// Removes the registration and the plug-in's own settings.
void DeletePluginKeys();
// Removes the registration that an older host version left directly in the registry.
void DeleteObsoletePluginKeys();

// Whether the list omits the two entries that switch all lights.
bool GetHideAllOnAndOff();
void SetHideAllOnAndOff(bool hide);

// The Ambrel server last chosen, or empty. An address that an earlier version stored is taken over here, once.
ZoString GetLastSelectedServer();
bool SetLastSelectedServer(const ZoString& server);
