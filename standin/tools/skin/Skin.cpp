#include "standin/tools/skin/Skin.h"

#include "standin/tools/ImageLibrary.h"
#include "standin/tools/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
struct SkinValue
{
    const wchar_t* section;
    const wchar_t* name;
    int value;
};

constexpr std::array<SkinValue, 7> kValues{{
    {L"Frame", L"ComboBox::ArrowBorder", 2},
    {L"Frame::Button", L"TextColor", Theme::kText},
    {L"Frame::Button", L"PressedTextColor", Theme::kAccentPressed},
    {L"Frame::Button", L"DisabledTextColor", Theme::kDisabledText},
    {L"Frame::Checkbox", L"TextColor", Theme::kText},
    {L"Frame::Checkbox", L"DisabledTextColor", Theme::kDisabledText},
    {L"PlayerBar::Search", L"PaddingY", 10},
}};

// The names are ASCII. Every row of a list asks for elements, so this avoids the locale.
bool IsSameName(const wchar_t* a, const wchar_t* b)
{
    constexpr wchar_t kCaseBit = L'a' - L'A';
    if (!a || !b)
        return false;
    for (; (*a != 0) && (*a | kCaseBit) == (*b | kCaseBit) && (*b != 0); ++a)
        ++b;
    return *a == L'\0' && *b == L'\0';
}

template <typename Entry>
bool IsNamed(const Entry& entry, const wchar_t* section, const wchar_t* name)
{
    return IsSameName(entry.section, section) && IsSameName(entry.name, name);
}
} // namespace

Skin::Skin(ImageLibrary& images) : m_images(images)
{
    for (const ElementArt& art : GetSkinArt())
        m_elements.emplace_back(art);
}

IZoSkinElement* Skin::GetElement(const wchar_t* section, const wchar_t* name, bool)
{
    SkinElement* element = Find(section, name);
    if (element && !element->IsValid())
    {
        const ZoAutoLock lock(m_lock);
        if (!element->IsValid())
            element->Render(m_images, m_scaleFactor);
    }
    return element;
}

int Skin::GetInt(const wchar_t* section, const wchar_t* name, int defaultValue, bool, bool, bool isPixels) const
{
    const auto found =
        std::ranges::find_if(kValues, [&](const SkinValue& value) { return IsNamed(value, section, name); });
    if (found == kValues.end())
        return defaultValue;
    return isPixels ? static_cast<int>(std::lround(found->value * m_scaleFactor)) : found->value;
}

void Skin::SetScaleFactor(double factor)
{
    const ZoAutoLock lock(m_lock);
    if (m_scaleFactor.exchange(factor) == factor)
        return;
    for (SkinElement& element : m_elements)
    {
        if (element.IsValid())
            element.Render(m_images, factor);
    }
}

SkinElement* Skin::Find(const wchar_t* section, const wchar_t* name)
{
    const auto found = std::ranges::find_if(
        m_elements, [&](const SkinElement& element) { return IsNamed(element.GetArt(), section, name); });
    return found != m_elements.end() ? &*found : nullptr;
}
