// The menu manager's look and order: the skin, the colours, the item images and sorting.

#include "ui/controls/menu/ZoMenuManager.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "ui/controls/menu/ZoMenu.h"

namespace
{
// A copy, so that a change of skin leaves an open menu as it is. Null where the skin has no such picture.
ZoBoundaryPtr<IZoImage> CopySkinImage(const wchar_t* name)
{
    IZoSkinElement* element = FindSkinElement(L"Menu", name);
    const IZoImage* original = element ? element->GetImage() : nullptr;
    if (!original)
        return nullptr;

    ZoBoundaryPtr<IZoImage> copy = CreateHostImage();
    if (!copy || !copy->CopyFrom(*original) || !copy->IsValid())
        return nullptr;
    return copy;
}
} // namespace

void ZoMenuManager::LoadSkin()
{
    SetFont(GetHostFontFactory().GetDefaultFont(), ZoOwnership::Borrowed);
    LoadColors();

    const IZoSkin* skin = GetHostSkin();
    if (skin && skin->IsLoaded())
    {
        SetBackImage(CopySkinImage(L"Back"));
        SetItemImages(CopySkinImage(L"Item"), ZoSkinState::kNormal, CopySkinImage(L"Item"), ZoSkinState::kHot);
    }
    else
    {
        SetBackImage(nullptr);
        SetItemImages(nullptr, ZoSkinState::kNormal, nullptr, ZoSkinState::kNormal);
    }
}

void ZoMenuManager::LoadColors()
{
    m_look.colors = {
        .text = HostColor(Palette::MenuText),
        .background = HostColor(Palette::MenuBack),
        .highlight = HostColor(Palette::MenuHighlight),
        .highlightedText = HostColor(Palette::MenuHotText),
        .disabledText = HostColor(Palette::MenuDisabledText),
        .frame = HostColor(Palette::MenuFrame),
        .lines = HostColor(Palette::MenuLines),
    };
}

void ZoMenuManager::SetItemImages(ZoBoundaryPtr<IZoImage> normal, int normalFrame, ZoBoundaryPtr<IZoImage> hot,
                                  int hotFrame)
{
    m_look.itemImage = std::move(normal);
    m_look.itemFrame = normalFrame;
    m_look.hotItemImage = std::move(hot);
    m_look.hotItemFrame = hotFrame;
}

void ZoMenuManager::SortMenu(ZoMenu& level, bool recursive) const
{
    if (recursive)
    {
        for (const ZoMenuItem* item : level.GetItems())
        {
            if (item->submenu)
                SortMenu(*item->submenu, recursive);
        }
    }
    level.SortItems([](const ZoMenuItem* a, const ZoMenuItem* b) { return CompareItems(*a, *b) < 0; });
}

int ZoMenuManager::CompareItems(const ZoMenuItem& first, const ZoMenuItem& second)
{
    const IZoStringTools* strings = GetHostStringTools();
    return strings ? strings->Compare(first.displayText.c_str(), second.displayText.c_str()) : 0;
}
