#include "ui/window/ZoFontDescriptor.h"

#include "core/ZoPropertyMap.h"

#include <concepts>

namespace
{
void Exchange(bool load, ZoPropertyMap& map, const wchar_t* key, double& field)
{
    if (load)
        field = map.GetDouble(key, field);
    else
        map.SetDouble(key, field);
}

void Exchange(bool load, ZoPropertyMap& map, const wchar_t* key, ZoString& field)
{
    if (load)
        field = map.GetString(key, field);
    else
        map.SetString(key, field);
}

template <std::integral Field>
void Exchange(bool load, ZoPropertyMap& map, const wchar_t* key, Field& field)
{
    if (load)
        field = static_cast<Field>(map.GetInt(key, static_cast<int>(field)));
    else
        map.SetInt(key, static_cast<int>(field));
}
} // namespace

void ZoFontDescriptor::Serialize(bool load, ZoPropertyMap& map)
{
    Exchange(load, map, L"Height", height);
    Exchange(load, map, L"Weight", weight);
    Exchange(load, map, L"Italic", italic);
    Exchange(load, map, L"Strikeout", strikeout);
    Exchange(load, map, L"TypeName", faceName);
    Exchange(load, map, L"IntraLineTrim", intraLineTrim);
    Exchange(load, map, L"Flags", flags);
}
