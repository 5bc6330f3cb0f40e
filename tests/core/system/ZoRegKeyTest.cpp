/*
 * Runs ZoRegKey and FindRegisteredInstallation against real registry data below a key under
 * HKEY_CURRENT_USER. The fixture creates that key before each test and deletes its whole tree
 * afterwards, and Write fills in the values that the tests read back.
 */
#include "core/system/ZoRegKey.h"

#include "core/system/ZoInstallations.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace
{
// A registry key of the test's own, which also stands in for the machine's root.
class RegistryTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, m_path.c_str(), m_root.Receive()), 0); }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str()); }

    void Write(const ZoString& key, const wchar_t* name, std::wstring_view text, DWORD type = REG_SZ) const
    {
        // The size is in bytes and covers just the given text, so a value can be stored without
        // its terminating null.
        ASSERT_EQ(::RegSetKeyValueW(m_root.Get(), key.c_str(), name, type, text.data(), text.size() * 2), 0);
    }

    const ZoString m_path = ZoString::Format(L"Software\\ZoRegistryTest%d", ::GetCurrentProcessId());
    ZoKeyHandle m_root;
};
} // namespace

TEST_F(RegistryTest, ReadsValuesAsText)
{
    // A DWORD is given as two 16-bit characters, low half first: 0x002A and 0 make 42, and two
    // times 0xFFFF reads as the signed -1.
    const struct
    {
        DWORD type;
        std::wstring_view stored;
        const wchar_t* read;
    } cases[] = {
        {REG_SZ, L"no terminator", L"no terminator"},
        {REG_SZ, L"cut\0here"sv, L"cut"},
        {REG_EXPAND_SZ, L"%TEMP%", L"%TEMP%"},
        {REG_DWORD, L"\x2A\0"sv, L"42"},
        {REG_DWORD, L"\xFFFF\xFFFF", L"-1"},
        {REG_BINARY, L"bytes", L""},
        {REG_MULTI_SZ, L"a\0b\0"sv, L""},
    };
    for (const auto& [type, stored, read] : cases)
    {
        Write(L"Key", L"Value", stored, type);
        EXPECT_EQ(ZoRegKey(m_root.Get(), L"Key").GetString(L"Value"), read);
    }
    EXPECT_EQ(ZoRegKey(m_root.Get(), L"Key").GetString(L"Missing"), L"");
}

TEST_F(RegistryTest, AFailedOpenKeepsTheHeldKey)
{
    Write(L"Key", L"Value", L"kept");
    ZoRegKey key(m_root.Get(), L"Key");
    EXPECT_FALSE(key.Open(m_root.Get(), L"Missing"));
    EXPECT_EQ(key.GetString(L"Value"), L"kept");
    key.Close();
    EXPECT_EQ(key.GetString(L"Value"), L"");
}

TEST_F(RegistryTest, FindsTheInstallation)
{
    EXPECT_EQ(FindRegisteredInstallation(m_root.Get(), {}), L"");

    const ZoString list = L"Software\\Quorvane\\Lumorix\\Installations";
    Write(list, L"", L"B default");
    Write(list + L"\\A", L"Path", L"C:\\A\\");
    Write(list + L"\\B default", L"Path", L"C:\\B\\");
    Write(list + L"\\C", L"Path", L"C:\\C\\");
    // Without a Path this entry must never match; an empty path taken as a prefix would fit every
    // folder.
    Write(list + L"\\0 without a path", L"Other", L"C:\\");
    Write(L"Software\\WOW6432Node\\Quorvane\\Lumorix\\Installations\\Old", L"Path", L"C:\\Old\\");

    // The first two fields are folders matched against each Path regardless of case, and the third
    // names an entry. With no match the list's default value decides, here B. A given name
    // overrides the folders, is case-sensitive and has no fallback, so "c" finds nothing.
    const std::pair<ZoInstallationQuery, const wchar_t*> cases[] = {
        {{L"c:\\a\\bin\\", L"D:\\", L""}, L"C:\\A\\"},
        {{L"D:\\", L"C:\\C\\Plugins\\", L""}, L"C:\\C\\"},
        {{L"D:\\", L"D:\\", L""}, L"C:\\B\\"},
        {{L"C:\\A\\", L"D:\\", L"C"}, L"C:\\C\\"},
        {{L"C:\\A\\", L"D:\\", L"c"}, L""},
        {{L"C:\\A\\", L"C:\\Old\\X64\\", L""}, L"C:\\Old\\"},
    };
    for (const auto& [query, path] : cases)
        EXPECT_EQ(FindRegisteredInstallation(m_root.Get(), query), path);
}
