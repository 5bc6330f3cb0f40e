#include "ui/controls/ITooltipGetInfo.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/api/IZoImage.h"

namespace
{

constexpr std::uint32_t kHashFactor = 0x1003F;

// Around the hot spot, with room below it for the arrow.
constexpr ZoRect kCursorBox{-5, -10, 5, 20};

} // namespace

ITooltipGetInfo::ITooltipGetInfo() = default;

ITooltipGetInfo::~ITooltipGetInfo() = default;

CTooltipKey ITooltipGetInfo::GetKey(const ZoPoint&)
{
    std::uint32_t hash = 0;
    for (const wchar_t unit : m_infoText.View())
        hash = hash * kHashFactor + unit;
    return {.hash = hash};
}

CTooltipContent ITooltipGetInfo::GetInfo(const CTooltipKey&)
{
    CTooltipContent content{.text = m_infoText};
    if (m_infoObject)
        content.object.Reset(m_infoObject.Get(), ZoOwnership::Borrowed);
    return content;
}

CTooltipContent ITooltipGetInfo::Resolve(const CTooltipKey&, CTooltipContent content)
{
    return content;
}

int ITooltipGetInfo::GetDelay(const CTooltipKey&)
{
    return kDefaultDelay;
}

void ITooltipGetInfo::AdjustRect(const CTooltipKey&, ZoRect& rect)
{
    if (m_fixedPosition != kNoFixedPosition)
        rect = ZoRect(m_fixedPosition - ZoPoint(kContentMargin, kContentMargin), rect.Size());
}

ZoRect ITooltipGetInfo::GetHotRect(const CTooltipKey&, const ZoPoint& cursor)
{
    return kCursorBox.Shifted(cursor);
}

std::uint32_t ITooltipGetInfo::GetFlags()
{
    return m_infoFlags;
}

void ITooltipGetInfo::SetObject(IZoImage* object)
{
    m_infoObject.Reset(object, ZoOwnership::Borrowed);
}
