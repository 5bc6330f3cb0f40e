#pragma once

#include <cstdint>

// The commands that travel between the host's lists and their controllers. The host has more than are named here.
enum class GallerionCommand : int
{
    Leave = 1,
    Enter = 2,
    Activate = 5,
    RefreshTexts = 38,
};

// A value that accompanies a command and means something to the host alone.
using GallerionCommandData = std::intptr_t;
