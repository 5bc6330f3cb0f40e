#include "core/host/ZoProductDLLs.h"

#include "core/system/ZoLibrary.h"
#include "core/system/ZoProcessInfo.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

using Slot = ZoProductDLLs::Slot;

namespace
{
class ZoProductDLLsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools);
        ASSERT_TRUE(LoadZoTools({}));
        TakeCalls();
    }

    void TearDown() override { ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools); }

    // Puts a copy of the probe library into the folder.
    ZoString AddProbe(const wchar_t* name) const
    {
        const ZoString probe = ZoProcessInfo::Get().GetProgramFolder() + L"ProbeLibrary.dll";
        const ZoString copy = m_folder.Write(name);
        EXPECT_TRUE(::CopyFileW(probe.c_str(), copy.c_str(), /*bFailIfExists=*/FALSE));
        return copy;
    }

    static std::wstring TakeCalls()
    {
        wchar_t calls[4096] = L"";
        ::GetEnvironmentVariableW(L"ZO_PROBE_CALLS", calls, std::size(calls));
        ::SetEnvironmentVariableW(L"ZO_PROBE_CALLS", nullptr);
        return calls;
    }

    TempFolder m_folder;
};

// A failed start-up shows a real message box, which takes the focus, so these tests take their turn on the display
// with the tests of windows.
class ZoProductDLLsOnScreen : public ZoProductDLLsTest
{
};

// The text of the "Critical Error" box that LoadZoTools shows; the box is closed as soon as it is up.
std::wstring GetStartupError()
{
    static wchar_t s_text[kPathBufferLength];
    s_text[0] = L'\0';
    const UINT_PTR timer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) {
        constexpr int kTextId = 0xFFFF;
        const HWND box = ::FindWindowW(nullptr, L"Critical Error");
        if (box && ::GetDlgItemTextW(box, kTextId, s_text, kPathBufferLength))
            ::EndDialog(box, IDOK);
    });
    EXPECT_FALSE(LoadZoTools({}));
    ::KillTimer(nullptr, timer);
    return s_text;
}
} // namespace

TEST_F(ZoProductDLLsTest, InitialisesEachSlotOnceAndUnloadsInOrder)
{
    const std::pair<const wchar_t*, Slot> libraries[] = {
        {L"reader.dll", Slot::Reader}, {L"plain.dll", Slot::Plain},   {L"tv.dll", Slot::Television},
        {L"image.dll", Slot::Image},   {L"player.dll", Slot::Player}, {L"disc.dll", Slot::Disc},
    };
    for (const auto& [name, slot] : libraries)
    {
        EXPECT_TRUE(ZoProductDLLs::LoadDLL(AddProbe(name), slot));
        EXPECT_TRUE(ZoProductDLLs::LoadDLL(L"Another.dll", slot));
    }
    EXPECT_EQ(TakeCalls(), L"reader:ReaderInitialize reader:DiscInitialize plain:ReaderInitialize plain:DiscInitialize "
                           L"tv:Initialize image:Initialize player:Initialize "
                           L"disc:ReaderInitialize disc:DiscInitialize ");

    ZoProductDLLs::UnloadAll(ZoUnloadNotice::None);
    EXPECT_EQ(TakeCalls(), L"disc:DiscUninitialize disc:Freed player:Uninitialize player:Freed tv:Uninitialize "
                           L"tv:Freed plain:Freed image:Uninitialize image:Freed "
                           L"reader:ReaderUninitialize reader:Freed ");
    EXPECT_EQ(GetZoTools(/*load=*/false), nullptr);
    EXPECT_EQ(::GetModuleHandleW(L"ZoTools.dll"), nullptr);
    EXPECT_NE(GetZoTools(/*load=*/true), nullptr);
}

TEST_F(ZoProductDLLsTest, LooksInTheInstallationThenInItsSubfolder)
{
    ZoProcessInfo::Get().SetInstallPath(m_folder.GetPath(), {});
    EXPECT_EQ(ZoProductDLLs::GetImageApp(), nullptr);
    EXPECT_EQ(GetImageFontFactory(), nullptr);

    AddProbe(L"x64\\ZoImage.dll");
    EXPECT_NE(ZoProductDLLs::GetImageApp(), nullptr);

    const ZoString preferred = AddProbe(L"ZoReader.dll");
    AddProbe(L"x64\\ZoReader.dll");
    EXPECT_EQ(CreateGenericReader(L"a probe makes no readers"), nullptr);
    EXPECT_EQ(GetModulePath(::GetModuleHandleW(L"ZoReader.dll")), preferred);
}

TEST_F(ZoProductDLLsTest, WithoutAnInstallationTheSystemSearches)
{
    ZoProcessInfo::Get().SetInstallPath(L"", {});
    EXPECT_TRUE(ZoProductDLLs::LoadDLL(L"ProbeLibrary.dll", Slot::Plain));
}

TEST_F(ZoProductDLLsTest, ALibraryWithoutItsEntryPointIsFreedAgain)
{
    ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools);
    AddProbe(L"ZoTools.dll");
    EXPECT_FALSE(ZoProductDLLs::LoadToolsDLL(m_folder.GetPath().c_str()));
    EXPECT_FALSE(ZoProductDLLs::IsLoaded(Slot::Tools));
    EXPECT_EQ(TakeCalls(), L"ZoTools:Freed ");
}

TEST_F(ZoProductDLLsOnScreen, AFailedStartUpNamesTheModuleAndTheError)
{
    const auto describe = [](const wchar_t* error) {
        return std::wstring(L"The following module has failed to load:\r\n") + GetModulePath(nullptr).c_str() +
               L"\r\n\r\nIt has reported the following error:\r\n\r\n" + error +
               L"\r\n\r\nPlease reinstall the latest version of the program.";
    };
    TestHost::Withhold(StandInService::ProductInfo);
    EXPECT_EQ(GetStartupError(), describe(L"Unknown error loading product information"));
    TestHost::RemoveHostLibraries();
    EXPECT_EQ(GetStartupError(), describe(L"Failed to load ZoTools"));
}
