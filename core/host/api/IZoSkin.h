#pragma once

#include "core/ZoBoundary.h"
#include "core/ZoRect.h"

class IZoSkinElement;

// The images and values that give controls their look, named by section and name without regard to case.
// The skin and its elements are owned by the host.
class IZoSkin
{
public:
    virtual bool Load() = 0;
    [[nodiscard]] virtual bool IsLoaded() const = 0;

    // Null when there is no such element. With `inherit`, what the skin lacks is taken from the host's base skin.
    virtual IZoSkinElement* GetElement(const wchar_t* section, const wchar_t* name, bool inherit = true) = 0;
    virtual bool HasElement(const wchar_t* section, const wchar_t* name) = 0;
    virtual IZoSkinElement* GetTooltipElement() = 0;

    // Both answer the default for an unknown name. With `isPixels`, a value of the skin's is scaled to the DPI.
    virtual int GetInt(const wchar_t* section, const wchar_t* name, int defaultValue, bool inherit = true,
                       bool inheritSection = true, bool isPixels = false) const = 0;
    virtual ZoRect* GetRect(ZoRect* result, const wchar_t* section, const wchar_t* name, const ZoRect& defaultValue,
                            bool inherit, bool isPixels) const = 0;
    ZoRect GetRect(const wchar_t* section, const wchar_t* name, const ZoRect& defaultValue, bool inherit = true,
                   bool isPixels = true) const
    {
        return ZoCallReturning<ZoRect>(
            [&](ZoRect* result) { return GetRect(result, section, name, defaultValue, inherit, isPixels); });
    }

    // While the flag is set, the skin also dresses the frames of newly created windows.
    [[nodiscard]] virtual bool GetCreationFlag() const = 0;
    virtual void SetCreationFlag(bool enabled) = 0;

protected:
    ~IZoSkin() = default;
};
