#include "ui/controls/menu/ZoMenuLook.h"

#include "core/host/HostServices.h"
#include "ui/window/ZoFontDescriptor.h"

namespace
{
ZoMenuLook::Colors LoadColors()
{
    return {
        .text = HostColor(Palette::MenuText),
        .background = HostColor(Palette::MenuBack),
        .highlight = HostColor(Palette::MenuHighlight),
        .highlightedText = HostColor(Palette::MenuHotText),
        .disabledText = HostColor(Palette::MenuDisabledText),
        .frame = HostColor(Palette::MenuFrame),
        .lines = HostColor(Palette::MenuLines),
    };
}

std::unique_ptr<IZoImage> CopySkinImage(const wchar_t* name)
{
    const IZoSkin* skin = GetHostSkin();
    IZoSkinElement* element = skin && skin->IsLoaded() ? FindSkinElement(L"Menu", name) : nullptr;
    const IZoImage* original = element ? element->GetImage() : nullptr;
    if (!original)
        return nullptr;

    std::unique_ptr<IZoImage> copy = CreateHostImage();
    if (!copy || !copy->CopyFrom(*original) || !copy->IsValid())
        return nullptr;
    return copy;
}
} // namespace

ZoMenuLook ZoMenuLook::LoadSkin()
{
    return {
        .font = ZoFontHolder(GetHostFontFactory().GetDefaultFont(), /*owned=*/false),
        .colors = LoadColors(),
        .backImage = CopySkinImage(L"Back"),
        .itemImage = CopySkinImage(L"Item"),
    };
}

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
