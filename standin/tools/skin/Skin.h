#pragma once

#include "core/host/api/IZoSkin.h"
#include "core/system/ZoCriticalSection.h"
#include "standin/tools/skin/SkinElement.h"

#include <atomic>
#include <deque>

class ImageLibrary;

// The built-in skin. It is always loaded; an element's image is drawn when the element is first asked for, on any
// thread. Elements keep their addresses for as long as the skin lives.
class Skin final : public IZoSkin
{
public:
    explicit Skin(ImageLibrary& images);

    bool Load() override { return true; }
    [[nodiscard]] bool IsLoaded() const override { return true; }
    IZoSkinElement* GetElement(const wchar_t* section, const wchar_t* name, bool inherit = true) override;
    bool HasElement(const wchar_t* section, const wchar_t* name) override { return Find(section, name) != nullptr; }
    IZoSkinElement* GetTooltipElement() override { return GetElement(L"Frame", L"Tooltip"); }
    int GetInt(const wchar_t* section, const wchar_t* name, int defaultValue, bool, bool, bool isPixels) const override;
    ZoRect* GetRect(ZoRect* result, const wchar_t*, const wchar_t*, const ZoRect& defaultValue, bool,
                    bool) const override
    {
        return ZoReturn(result, defaultValue);
    }
    using IZoSkin::GetRect;
    [[nodiscard]] bool GetCreationFlag() const override { return m_creationFlag; }
    void SetCreationFlag(bool enabled) override { m_creationFlag = enabled; }

    // Not while another thread draws.
    void SetScaleFactor(double factor);

private:
    SkinElement* Find(const wchar_t* section, const wchar_t* name);

    ImageLibrary& m_images;
    ZoCriticalSection m_lock;
    std::deque<SkinElement> m_elements;
    std::atomic<double> m_scaleFactor = 1.0;
    bool m_creationFlag = false;
};
