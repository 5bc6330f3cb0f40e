#pragma once

#include "core/host/api/IZoImage.h"

// Makes an image, which it does not own, fainter until the scope ends. The skin's images are shared, so whoever draws
// one faintly has to put it back. A null image is left alone.
class [[nodiscard]] ZoScopedOpacity
{
public:
    ZoScopedOpacity(IZoImage* image, int opacity) : m_image(image), m_previous(image ? image->GetOpacity() : kOpaque)
    {
        if (m_image)
            m_image->SetOpacity(opacity);
    }

    ZoScopedOpacity(const ZoScopedOpacity&) = delete;
    ZoScopedOpacity& operator=(const ZoScopedOpacity&) = delete;

    ~ZoScopedOpacity()
    {
        if (m_image)
            m_image->SetOpacity(m_previous);
    }

private:
    IZoImage* m_image;
    int m_previous;
};
