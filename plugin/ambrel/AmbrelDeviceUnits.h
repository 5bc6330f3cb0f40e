#pragma once

#include "core/text/ZoString.h"

// One scale of a device's meter, with its last reading.
struct AmbrelDeviceUnits
{
    ZoString scale;
    ZoString alias;
    int precision = 0; // Decimal places.
    int size = 0;
    double value = 0;
};
