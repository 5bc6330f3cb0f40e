#pragma once

#include "core/Win32.h"

class IGallerionHost;

// A plug-in of the host's Gallerion mode. The host owns it, deletes it, and calls it on its user-interface thread.
// Property names are compared without regard to case.
class IGallerionPlugin
{
public:
    static constexpr int kInterfaceVersion = 190056;

    // The deleting destructor: the host ends the plug-in through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    virtual int GetInterfaceVersion() = 0;

    // Brings the plug-in's screen objects up to date with the properties set so far.
    virtual void Update() = 0;

    // The host frees the answer. Null for a name that the plug-in does not know.
    virtual BSTR GetProperty(const wchar_t* name, const wchar_t* value) = 0;
    virtual bool SetProperty(const wchar_t* name, const wchar_t* value) = 0;

protected:
    ~IGallerionPlugin() = default;
};

// The export "GetGallerionPlugin": the library's plug-in with that index, or null.
using GetGallerionPluginFunction = IGallerionPlugin*(int index, IGallerionHost* host);
