#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

// What the library asks of the Windows shell: opening documents and links, and the user's folders.

// Opens a file, URL or program with its default verb, without waiting for it.
bool RunProgram(const ZoString& file);

// Opens a link; one that names no scheme is taken for a web address.
bool OpenURL(const ZoString& url);

// The user's roaming application-data folder, in its long form and ending in a backslash; empty on failure.
ZoString GetAppDataFolder();
