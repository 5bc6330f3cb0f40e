#include "ui/controls/menu/ZoMenuLook.h"

#include "core/host/api/IZoFont.h"
#include "ui/window/ZoFontDescriptor.h"

ZoFontHolder ZoMenuLook::CreateTitleFont() const
{
    ZoFontHolder bold;
    if (ZoFontDescriptor descriptor; font && font->GetDescriptor(descriptor))
    {
        descriptor.weight = ZoFontDescriptor::kBoldWeight;
        ZoCreateFont(bold, descriptor);
    }
    return bold;
}
