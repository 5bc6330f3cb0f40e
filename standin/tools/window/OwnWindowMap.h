#pragma once

#include "core/host/api/IZoWindowMap.h"

// The window map of the module that holds the weak pointers, where it has one; null where it has none.
IZoWindowMap* FindOwnWindowMap();
