#include "ui/window/ZoFontHolder.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "ui/window/ZoFontDescriptor.h"

#include <utility>

ZoFontHolder::ZoFontHolder(ZoFontHolder&& other) noexcept
    : m_font(std::exchange(other.m_font, nullptr)), m_owned(std::exchange(other.m_owned, false))
{
}

ZoFontHolder& ZoFontHolder::operator=(ZoFontHolder&& other) noexcept
{
    const ZoOwnership ownership = std::exchange(other.m_owned, false) ? ZoOwnership::Owned : ZoOwnership::Borrowed;
    Reset(std::exchange(other.m_font, nullptr), ownership);
    return *this;
}

void ZoFontHolder::Reset(IZoFont* font, ZoOwnership ownership)
{
    const bool owned = ownership == ZoOwnership::Owned;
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
    holder.Reset(GetHostFontFactory().CreateFromDescriptor(descriptor), ZoOwnership::Owned);
    return static_cast<bool>(holder);
}
