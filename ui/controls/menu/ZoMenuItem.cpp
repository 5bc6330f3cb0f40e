#include "ui/controls/menu/ZoMenuItem.h"

#include "core/text/ZoNumberText.h"
#include "ui/controls/menu/IZoMenuSource.h"

bool ZoMenuItem::LeadsTo(const ZoMenuItem* other) const
{
    while (other && other != this)
        other = other->parentItem;
    return other != nullptr;
}

IZoMenuSource* ZoMenuItem::GetSource() const
{
    if (!HasFlag(ZO_MENU_SOURCE))
        return nullptr;

    constexpr std::wstring_view kHexPrefix = L"0x";
    const wchar_t* digits = secondText.c_str() + (secondText.StartsWith(kHexPrefix) ? kHexPrefix.size() : 0);
    return reinterpret_cast<IZoMenuSource*>(ZoHexTextToUInt64(digits));
}

void ZoMenuItem::ReleaseSource()
{
    const IZoMenuSource* source = GetSource();
    if (!source)
        return;

    secondText.Empty();
    if (!HasFlag(ZO_MENU_SOURCE_NOT_OWNED))
        delete source; // NOLINT(cppcoreguidelines-owning-memory): an owned source is held by its address in the text
}
