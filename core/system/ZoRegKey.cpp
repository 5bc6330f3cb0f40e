#include "core/system/ZoRegKey.h"

#include "core/text/ZoNumberText.h"

#include <cstdint>

namespace
{
constexpr DWORD kKeyNameLength = 255;

// The registry does not promise that a stored text ends in a NUL, nor that it has none inside.
ZoString ReadText(HKEY key, const wchar_t* valueName, DWORD byteCount)
{
    const auto length = static_cast<int>((byteCount + 1) / sizeof(wchar_t));
    ZoNumberArray<wchar_t> text;
    text.SetSize(length + 1);
    if (::RegQueryValueExW(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(text.begin()), &byteCount) !=
        ERROR_SUCCESS)
        return {};
    return text.begin();
}

// The value may have been replaced since its type was asked for.
int ReadNumber(HKEY key, const wchar_t* valueName)
{
    std::int32_t number = 0;
    DWORD type = REG_NONE;
    DWORD byteCount = sizeof number;
    const LSTATUS status =
        ::RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(&number), &byteCount);
    if (type == REG_SZ)
        return ZoTextToInt(ReadText(key, valueName, byteCount));
    return status == ERROR_SUCCESS && type == REG_DWORD ? number : 0;
}
} // namespace

bool ZoRegKey::Open(HKEY root, const wchar_t* path)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    m_key.Reset(key);
    return true;
}

ZoString ZoRegKey::GetString(const wchar_t* valueName) const
{
    DWORD type = REG_NONE;
    DWORD byteCount = 0;
    if (!m_key || ::RegQueryValueExW(m_key.Get(), valueName, nullptr, &type, nullptr, &byteCount) != ERROR_SUCCESS)
        return {};

    if (type == REG_SZ || type == REG_EXPAND_SZ)
        return ReadText(m_key.Get(), valueName, byteCount);
    if (type == REG_DWORD)
        return ZoString::FromInt64(ReadNumber(m_key.Get(), valueName));
    return {};
}

ZoStringArray ZoRegKey::GetSubKeyNames() const
{
    ZoStringArray names;
    wchar_t name[kKeyNameLength];
    while (m_key && ::RegEnumKeyW(m_key.Get(), names.GetCount(), name, kKeyNameLength) == ERROR_SUCCESS)
        names.Add(name);
    return names;
}
