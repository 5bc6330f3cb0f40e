#pragma once

class IZoFontFactory;
class IZoImage;

// The root interface of the host's image library, which supplies every canvas and font. Owned by the host.
class IZoImageApp
{
public:
    virtual void Initialize(bool standalone) = 0;
    virtual void Uninitialize(bool standalone) = 0;

    // An image without pixels, which the caller owns.
    [[nodiscard]] virtual IZoImage* CreateImage() = 0;
    // Shared, and never null.
    virtual IZoFontFactory* GetFontFactory() = 0;

protected:
    ~IZoImageApp() = default;
};

// The image library's export "GetZoImageAppDLL".
using GetZoImageAppDLLProc = IZoImageApp* (*)();
