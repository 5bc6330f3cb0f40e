#pragma once

#include "core/Win32.h"
#include "core/system/ZoUniqueHandle.h"

class ZoWndPtr;

// Makes windows layered, through system functions that it binds at run time and keeps loaded while it lives.
// Only a layered window lets the mouse pass through when it has WS_EX_TRANSPARENT.
class CTransparentWindowHelper
{
public:
    CTransparentWindowHelper();

    // Gives the window a constant opacity just short of full. False when the system has no layered windows, which a
    // caller may ignore: the window then stays an ordinary one that works as before.
    bool MakeLayered(const ZoWndPtr& window) const; // NOLINT(modernize-use-nodiscard): an action, not a query

private:
    ZoModuleHandle m_user32;
    decltype(::SetLayeredWindowAttributes)* m_setLayeredWindowAttributes = nullptr;
    decltype(::UpdateLayeredWindow)* m_updateLayeredWindow = nullptr;
};
