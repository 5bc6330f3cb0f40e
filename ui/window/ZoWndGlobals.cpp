/*
 * Hands every caller the same state object.
 */
#include "ui/window/ZoWndGlobals.h"

ZoWndGlobals& ZoWndGlobals::Get()
{
    // Threads racing on the first call wait for one construction.
    static ZoWndGlobals s_globals;
    return s_globals;
}
