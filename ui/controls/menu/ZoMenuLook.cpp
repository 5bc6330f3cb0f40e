#include "ui/controls/menu/ZoMenuLook.h"

#include "core/host/HostServices.h"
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
