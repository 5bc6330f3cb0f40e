#pragma once

#include "core/text/ZoString.h"

// One entry of the plug-in's list.
struct CLight
{
    static constexpr const wchar_t* kAllOnCommand = L"allon";
    static constexpr const wchar_t* kAllOffCommand = L"alloff";

    ZoString name;
    ZoString description;
    ZoString command; // Empty for an entry that switches the scene it is named after.
};
