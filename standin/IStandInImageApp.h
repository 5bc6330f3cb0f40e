#pragma once

#include "core/host/api/IZoImageApp.h"

// What the stand-in's tools library knows of its image library beyond the host's interface.
class IStandInImageApp : public IZoImageApp
{
public:
    // Affects the fonts that are asked for from now on.
    virtual void SetTextLook(double scaleFactor, bool fixedWidth) = 0;

protected:
    ~IStandInImageApp() = default;
};
