#include "standin/tools/SettingsStore.h"

#include "core/ZoBoundary.h"
#include "core/system/ZoUniqueHandle.h"

#include <cwchar>

namespace
{
constexpr const wchar_t* kSharedRoot = L"Software\\Quorvane\\Stand-in Host";

class SettingsKey final : public IZoSettingsKey
{
public:
    ZO_DELETING_DESTRUCTOR(SettingsKey)

    explicit SettingsKey(ZoKeyHandle key) : m_key(std::move(key)) {}

    std::uint32_t ReadInt(const wchar_t* name, int defaultValue, int, int) const override
    {
        DWORD value = 0;
        DWORD size = sizeof(value);
        return Read(name, RRF_RT_REG_DWORD, &value, size) == ERROR_SUCCESS ? value : defaultValue;
    }

    ZoBstr* ReadString(ZoBstr* result, const wchar_t* name, const wchar_t* defaultValue, int, const wchar_t*,
                       int) const override
    {
        std::wstring text;
        DWORD size = MAX_PATH * sizeof(wchar_t);
        LSTATUS status = ERROR_MORE_DATA;
        while (status == ERROR_MORE_DATA)
        {
            text.resize(size / sizeof(wchar_t) + 1);
            status = Read(name, RRF_RT_REG_SZ, text.data(), size);
        }
        return ZoReturn(result, status == ERROR_SUCCESS ? text.c_str() : defaultValue);
    }
    using IZoSettingsKey::ReadString;

    bool WriteString(const wchar_t* name, const wchar_t* value, int, const wchar_t*, int) override
    {
        const wchar_t* text = value ? value : L"";
        return Write(name, REG_SZ, text, (std::wcslen(text) + 1) * sizeof(wchar_t));
    }

    bool WriteInt(const wchar_t* name, std::uint32_t value) override
    {
        return Write(name, REG_DWORD, &value, sizeof(value));
    }

    bool ReadBinary(const wchar_t* name, void* data, int& size, int, int) const override
    {
        DWORD length = std::max(size, 0);
        const LSTATUS status = Read(name, RRF_RT_REG_BINARY, data, length);
        size = status == ERROR_SUCCESS || status == ERROR_MORE_DATA ? static_cast<int>(length) : 0;
        return status == ERROR_SUCCESS;
    }

    bool WriteBinary(const wchar_t* name, const void* data, int size, int, int) override
    {
        return size >= 0 && Write(name, REG_BINARY, data, size);
    }

    bool DeleteValue(const wchar_t* name) override { return ::RegDeleteValueW(m_key.Get(), name) == ERROR_SUCCESS; }

    bool DeleteSubKey(const wchar_t* name, int) override
    {
        // To Windows, no name would mean everything in this key.
        return (name != nullptr) && (*name != 0) && ::RegDeleteTreeW(m_key.Get(), name) == ERROR_SUCCESS;
    }

private:
    LSTATUS Read(const wchar_t* name, DWORD type, void* data, DWORD& size) const
    {
        return ::RegGetValueW(m_key.Get(), nullptr, name, type, nullptr, data, &size);
    }

    bool Write(const wchar_t* name, DWORD type, const void* data, std::size_t size)
    {
        return ::RegSetValueExW(m_key.Get(), name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)) ==
               ERROR_SUCCESS;
    }

    ZoKeyHandle m_key;
};
} // namespace

SettingsStore::~SettingsStore()
{
    if (!m_privateRoot.empty())
        ::RegDeleteTreeW(HKEY_CURRENT_USER, m_privateRoot.c_str());
}

ZoBoundaryPtr<IZoSettingsKey> SettingsStore::Open(const wchar_t* path, ZoSettingsScope scope)
{
    const ZoAutoLock lock(m_lock);
    std::wstring fullPath = m_privateRoot.empty() ? kSharedRoot : m_privateRoot;
    fullPath += scope == ZoSettingsScope::User ? L"\\User" : L"\\Registration";
    if (path && (*path != 0))
        fullPath.append(L"\\").append(path);

    ZoKeyHandle key;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, fullPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Receive(),
                          nullptr) != ERROR_SUCCESS)
        return nullptr;
    return ZoMakeBoundary<SettingsKey>(std::move(key));
}

void SettingsStore::MakePrivate()
{
    const ZoAutoLock lock(m_lock);
    m_privateRoot = std::wstring(kSharedRoot) + L"\\Process " + std::to_wstring(::GetCurrentProcessId());
    ::RegDeleteTreeW(HKEY_CURRENT_USER, m_privateRoot.c_str());
}
