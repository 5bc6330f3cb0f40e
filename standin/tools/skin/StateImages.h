#pragma once

#include "core/host/api/IZoStateImages.h"

class Skin;

// The check marks of list rows, drawn in the look of the skin. They are there even while the skin is withheld.
class StateImages final : public IZoStateImages
{
public:
    explicit StateImages(Skin& skin) : m_skin(skin) {}

    int GetIndex(const wchar_t* name) const override;
    void Draw(int index, IZoImage& canvas, const ZoRect& rect, int opacity) override;

private:
    Skin& m_skin;
};
