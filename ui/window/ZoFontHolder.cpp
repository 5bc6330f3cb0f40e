#include "ui/window/ZoFontHolder.h"

#include "core/host/HostServices.h"

#include <utility>

ZoFontHolder::ZoFontHolder(ZoFontHolder&& other) noexcept
    : m_font(std::exchange(other.m_font, nullptr)), m_owned(std::exchange(other.m_owned, false))
{
}

ZoFontHolder& ZoFontHolder::operator=(ZoFontHolder&& other) noexcept
{
    const bool owned = std::exchange(other.m_owned, false);
    Reset(std::exchange(other.m_font, nullptr), owned);
    return *this;
}

void ZoFontHolder::Reset(IZoFont* font, bool owned)
{
    if (font && font == m_font)
    {
        m_owned = m_owned || owned;
        return;
    }

    if (m_font && m_owned)
        m_font->Release();
    m_font = font;
    m_owned = font != nullptr && owned;
}

bool ZoCreateFont(ZoFontHolder& holder, const ZoFontDescriptor& descriptor)
{
    holder.Reset();
    holder.Reset(GetHostFontFactory().CreateFromDescriptor(descriptor), /*owned=*/true);
    return static_cast<bool>(holder);
}
