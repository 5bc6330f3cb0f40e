#include "standin/tools/skin/SkinElement.h"

#include "standin/tools/ImageLibrary.h"
#include "standin/tools/skin/SkinPainter.h"

#include <cmath>

bool SkinElement::Draw(IZoImage& canvas, const ZoRect& rect, int state)
{
    if (!m_valid || state < 0 || state >= m_art.stateCount)
        return false;
    m_image->DrawFrame(canvas, rect, state, /*keepSize=*/m_art.margin == ElementArt::kGlyph);
    return true;
}

void SkinElement::Render(ImageLibrary& images, double scale)
{
    const auto scaled = [&](int length) { return static_cast<int>(std::lround(length * scale)); };

    if (!m_image)
        m_image = images.CreateImage();
    m_size = {scaled(m_art.size.Width()), scaled(m_art.size.Height())};
    if (!m_image || !m_image->Create(m_size.Width() * m_art.stateCount, m_size.Height()))
    {
        m_valid = false;
        return;
    }

    m_transparent = false;
    for (int state = 0; state < m_art.stateCount; ++state)
    {
        SkinPainter painter(m_size, scale);
        m_art.paint(painter, state);
        painter.CopyTo(*m_image, {state * m_size.Width(), 0});
        m_transparent = m_transparent || !painter.IsOpaque();
    }

    const int margin = scaled(std::max(m_art.margin, 0));
    m_image->SetFrameLayout(m_art.stateCount, {margin, margin, margin, margin});
    m_valid = true;
}
