#pragma once

#include "core/ZoApp.h"

// The application object of a library that the host loads. Start-up adopts the user's locale and loads the host's
// tools library; shut-down unloads every host library.
class ZoDllApp : public ZoApp
{
public:
    bool InitInstance() override;
    bool ExitInstance() override;

    // Tells the user and answers false when the tools library cannot be loaded.
    virtual bool LoadHostTools();

    // Hooks for a derived application; the library itself calls neither.
    virtual bool OnHostReady() { return true; }
    virtual void OnHostClosing() {}

    virtual bool NeedsHostTools() { return true; }
};
