/*
 * Loads and unloads a real probe DLL to check how ZoLoadLibrary treats the handle it is given,
 * then calls one function through each table of system functions.
 */
#include "core/system/ZoLibrary.h"

#include "core/system/ZoKernel32Functions.h"
#include "core/system/ZoUser32Functions.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

TEST(ZoLibrary, AFailedLoadFreesTheOldModuleAndLogsOnlyOnRequest)
{
    ZoModuleHandle module;
    ASSERT_TRUE(ZoLoadLibrary(module, L"ProbeLibrary.dll", kLogLoadFailure));
    EXPECT_TRUE(GetModulePath(module.Get()).EndsWith(L"\\ProbeLibrary.dll"));

    // The handle still holds the probe here, so the failed load must release it, which
    // GetModuleHandleW then confirms.
    EXPECT_FALSE(ZoLoadLibrary(module, L"Missing.dll"));
    EXPECT_EQ(::GetModuleHandleW(L"ProbeLibrary.dll"), nullptr);
    EXPECT_FALSE(TestHost::HasLogged(L"ZoLoadLibrary"));

    EXPECT_FALSE(ZoLoadLibrary(module, L"Missing.dll", kLogLoadFailure));
    EXPECT_TRUE(TestHost::HasLogged(L"ZoLoadLibrary", L"Loading Missing.dll failed, error: 126"));
    EXPECT_FALSE(ZoLoadLibrary(module, nullptr));
}

TEST(ZoLibrary, TheTablesBindCallableFunctions)
{
    const ZoKernel32Functions kernel32;
    // Starts as TRUE so that the check below fails if the call writes nothing.
    BOOL isWow64 = TRUE;
    ASSERT_TRUE(kernel32.IsWow64Process(::GetCurrentProcess(), &isWow64));
    EXPECT_FALSE(isWow64);

    const ZoUser32Functions user32;
    POINT cursor;
    EXPECT_TRUE(user32.GetPhysicalCursorPos(&cursor));
}
