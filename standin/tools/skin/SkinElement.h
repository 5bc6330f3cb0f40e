#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/IZoImage.h"
#include "core/host/api/IZoSkinElement.h"
#include "standin/tools/skin/SkinArt.h"

#include <atomic>
#include <memory>

class ImageLibrary;

// One piece of art as an image with a frame for each state. It is not valid until it has been rendered.
class SkinElement final : public IZoSkinElement
{
public:
    explicit SkinElement(const ElementArt& art) : m_art(art) {}

    [[nodiscard]] bool IsValid() const override { return m_valid; }
    [[nodiscard]] bool IsTransparent() const override { return m_transparent; }
    bool Draw(IZoImage& canvas, const ZoRect& rect, int state) override;
    IZoImage* GetImage() override { return m_image.get(); }
    ZoSize* GetSize(ZoSize* result) const override { return ZoReturn(result, m_size); }
    using IZoSkinElement::GetSize;
    ZoSize* GetImageSize(ZoSize* result) const override { return ZoReturn(result, m_size); }
    using IZoSkinElement::GetImageSize;
    [[nodiscard]] int GetStateCount() const override { return m_art.stateCount; }

    [[nodiscard]] const ElementArt& GetArt() const { return m_art; }
    void Render(ImageLibrary& images, double scale);

private:
    const ElementArt& m_art;
    ZoBoundaryPtr<IZoImage> m_image;
    ZoSize m_size;
    bool m_transparent = false;
    std::atomic<bool> m_valid = false;
};
