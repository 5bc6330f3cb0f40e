#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

// The search through the host's installations that its set-up program has listed in the registry.

struct ZoInstallationQuery
{
    ZoString programFolder;
    ZoString moduleFolder;
    // When not empty, only the installation of exactly this name will do.
    ZoString preferredName;
};

// The path of the installation that holds the program or the module, or else of the default one; empty when there is
// neither. The machine's list is under HKEY_LOCAL_MACHINE.
ZoString FindRegisteredInstallation(HKEY root, const ZoInstallationQuery& query);
