#pragma once

#include "core/text/ZoString.h"

// The data folder of the host's installation, and the search for the art and web pages kept in it.

enum class ArtFileKind
{
    Art = 3,
    DefaultWebPage = 7,
    CustomWebPage = 8,
};

// Ends in a backslash.
ZoString GetDataFolder();

// The first existing file of that name in the folders of its kind, or empty. The name "image:Logo" stands for Logo in
// any picture format, preferably in the host's language ("Logo - German.png").
ZoString FindArtFile(const ZoString& name, ArtFileKind kind);
