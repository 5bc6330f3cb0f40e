/*
 * Builds ZoOSVersion from made-up version records and checks the code and name derived from each,
 * then asks the running system for its own version.
 */
#include "core/system/ZoOSVersion.h"

#include <gtest/gtest.h>

TEST(ZoOSVersion, NamesEveryRelease)
{
    // Neighbouring rows pin the borders: build 21999 is still Windows 10 and 22000 is Windows 11,
    // but 10.1 with that same build counts as new.
    const struct
    {
        DWORD platform, major, minor, build;
        wchar_t edition;
        int code;
        const wchar_t* name;
    } cases[] = {
        {1, 4, 0, 0, 0, 1000, L"Microsoft Windows 95"},
        {1, 4, 10, 0, 0, 1001, L"Microsoft Windows 98"},
        {1, 4, 10, 0, L'A', 1002, L"Microsoft Windows 98"},
        {1, 4, 90, 0, 0, 1003, L"Microsoft Windows ME"},
        {1, 4, 5, 0, 0, 0, L"Unknown OS"},
        {2, 4, 0, 0, 0, 1004, L"Microsoft Windows NT"},
        {2, 5, 2, 0, 0, 1007, L"Microsoft Windows Server 2003"},
        {2, 5, 3, 0, 0, 0, L"Unknown OS"},
        {2, 6, 3, 0, 0, 1011, L"Microsoft Windows 8.1"},
        {2, 6, 4, 0, 0, 1014, L"Microsoft Windows New (6.4)"},
        {2, 10, 0, 21999, 0, 1012, L"Microsoft Windows 10"},
        {2, 10, 0, 22000, 0, 1013, L"Microsoft Windows 11"},
        {2, 10, 1, 22000, 0, 1014, L"Microsoft Windows New (10.1)"},
        {0, 6, 1, 0, 0, 0, L"Unknown OS"},
    };
    for (const auto& [platform, major, minor, build, edition, code, name] : cases)
    {
        // OSVERSIONINFOW puts the platform after the build, and the edition letter is the second
        // character of its text, behind a blank.
        const ZoOSVersion version({sizeof(OSVERSIONINFOW), major, minor, build, platform, {L' ', edition}});
        EXPECT_EQ(version.GetCode(), code);
        EXPECT_EQ(version.GetName(), name);
    }
    EXPECT_GE(GetOSVersion(), OSVersion::kWindowsXP);
}
