#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/IZoImage.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoUniqueHandle.h"

#include <memory>

class IStandInImageApp;

// The tools library's own hold on the image library beside it, which is loaded when it is first needed.
// Every image made here must be deleted before this object is.
class ImageLibrary
{
public:
    ~ImageLibrary();

    // Null when the library is missing.
    ZoBoundaryPtr<IZoImage> CreateImage();
    void SetScaleFactor(double factor);
    void SetFixedWidthFont(bool enabled);

private:
    IStandInImageApp* Load();
    void ApplyTextLook();

    ZoCriticalSection m_lock;
    ZoModuleHandle m_module;
    IStandInImageApp* m_app = nullptr;
    double m_scaleFactor = 1.0;
    bool m_fixedWidthFont = false;
};
