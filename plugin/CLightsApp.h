#pragma once

#include "core/ZoDllApp.h"

// The application object of gal_lights.dll. Start-up and shut-down are the base class's; the one instance stands
// beside the module's entry points.
class CLightsApp final : public ZoDllApp
{
};
