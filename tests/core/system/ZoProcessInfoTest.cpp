/*
 * Checks the process-wide block behind ZoProcessInfo: the object that creates it fills it, and
 * further objects in the process read the same data. The block is also opened by its name, so its
 * size and fields are checked from outside the class.
 */
#include "core/system/ZoProcessInfo.h"

#include "core/files/ZoPath.h"
#include "core/system/ZoLibrary.h"

#include <gtest/gtest.h>

// The test program stands in a portable installation.
TEST(ZoProcessInfo, TheFirstModuleFillsTheBlock)
{
    const ZoProcessInfo& info = ZoProcessInfo::Get();
    const ZoString folder = GetFolderOf(GetModulePath(nullptr).c_str());
    EXPECT_TRUE(info.WasCreatedHere());
    EXPECT_EQ(info.GetProgramFolder(), folder);
    EXPECT_EQ(info.GetLibraryInstallFolder(), folder);
    EXPECT_EQ(info.GetAppDataPath(), folder + L"Application Data\\");

    const ZoSharedMemory byName(ZoString::Format(L"Quorvane Process v33 (%d)", ::GetCurrentProcessId()), 3184);
    const auto& block = *static_cast<const ZoProcessBlock*>(byName.GetView());
    EXPECT_EQ(block.portable, 1);
    EXPECT_EQ(block.fillingThreadId, ::GetCurrentThreadId());
    EXPECT_EQ(block.hostValue, -2147483647);
    EXPECT_EQ(block.spaceKeyGuard, ~0ull);
    EXPECT_EQ(block.fillState, 99u);
}

TEST(ZoProcessInfo, ALaterModuleOnlyReads)
{
    ZoProcessInfo::Get().SetInstallPath(L"D:\\Player", {});
    ZoProcessInfo later;
    // The block already exists, so later did not create it and this call must change nothing; the
    // path set above stays, with its backslash added.
    later.SetInstallPath(L"E:\\", {.onlyIfCreatedHere = true});

    EXPECT_FALSE(later.WasCreatedHere());
    EXPECT_EQ(later.GetInstallFolder(), L"D:\\Player\\");
    EXPECT_EQ(later.GetDataInstallFolder(), L"D:\\Player\\");
}

TEST(ZoProcessInfo, CutsALongPathAndCanLeaveTheOtherFolders)
{
    ZoProcessInfo& info = ZoProcessInfo::Get();
    info.SetInstallPath(std::wstring(300, L'x').c_str(), {.allFolders = false});
    // 300 characters are cut to 259, MAX_PATH less the terminating null, which leaves no room for
    // a closing backslash.
    EXPECT_EQ(info.GetInstallFolder(), std::wstring(259, L'x').c_str());
    EXPECT_EQ(info.GetDataInstallFolder(), info.GetProgramFolder());
}
