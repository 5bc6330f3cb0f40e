// The built file as Windows and an installer see it.

#include "core/ZoBoundary.h"
#include "core/host/HostSettings.h"
#include "core/system/ZoLibrary.h"
#include "plugin/LightingSettings.h"
#include "standin/app/HostedPlugin.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace
{
// Examines the built library from outside, as a loaded module and as a file on disk. The fixture
// loads it by name, and the tests then walk its headers in memory, search its bytes, or call its
// exports by name as an installer or host would. The last test stands apart from the fixture
// because there the load itself has to fail.
constexpr const wchar_t* kLightingKey = L"Plugins\\Gallerion\\Lighting";

class EntryPointsTest : public testing::Test
{
protected:
    // A fatal assertion here keeps the test body from running on a null module.
    void SetUp() override { ASSERT_TRUE(m_library); }

    HRESULT Call(const char* name) const { return ZoGetExport<HRESULT WINAPI()>(m_library, name)(); }

    // A module handle is the address at which the image is mapped, so a relative address from the
    // headers only has to be added to it. This holds for the loaded image, not for the bytes of
    // the file.
    template <typename T>
    const T* At(DWORD relativeAddress) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(m_library.Get()) + relativeAddress);
    }

    // Goes from the DOS header at offset 0 through e_lfanew to the NT headers, whose data
    // directory gives the relative address of the table asked for.
    template <typename T>
    const T* GetDirectory(int index) const
    {
        const auto* const headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    ZoModuleHandle m_library{::LoadLibraryW(HostedPlugin::kLibraryName)};
};
} // namespace

TEST_F(EntryPointsTest, ExportsThreeNamesAndImportsOnlySystemLibraries)
{
    const auto* const exports = GetDirectory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    // The table holds relative addresses of the names, in ascending order as the format requires,
    // so the expected list can be in a fixed order.
    for (const DWORD name : std::span(At<DWORD>(exports->AddressOfNames), exports->NumberOfNames))
        names.emplace_back(At<char>(name));
    EXPECT_THAT(names, testing::ElementsAre("DllRegisterServer", "DllUnregisterServer", "GetGallerionPlugin"));

    const std::string system[] = {"ADVAPI32.dll", "GDI32.dll",    "IMM32.dll",   "KERNEL32.dll", "msvcrt.dll",
                                  "ole32.dll",    "OLEAUT32.dll", "SHELL32.dll", "USER32.dll"};
    // The import table has no count; a descriptor whose Name is zero ends it. Case is ignored
    // because Windows ignores it in library names.
    for (auto* import = GetDirectory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name; ++import)
        EXPECT_THAT(system, testing::Contains(testing::StrCaseEq(At<char>(import->Name))));
}

TEST_F(EntryPointsTest, DoesNotSpellOutTheToolsLibrarysName)
{
    std::ifstream file(std::filesystem::path(GetModulePath(m_library.Get()).c_str()), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Without a size check, a file that could not be read would pass both searches below.
    ASSERT_GT(bytes.size(), 100'000u);

    constexpr std::wstring_view kName = L"ZoTools.dll";
    // The name as UTF-16 bytes without its terminator: 11 characters, so 22 bytes. The plain
    // spelling is searched for separately.
    const std::string_view wide(reinterpret_cast<const char*>(kName.data()), kName.size() * sizeof(wchar_t));
    EXPECT_EQ(bytes.find(wide), std::string::npos);
    EXPECT_EQ(bytes.find("ZoTools.dll"), std::string::npos);
}

TEST_F(EntryPointsTest, RegistersUnregistersAndUnloads)
{
    const auto openRegistration = [] { return OpenHostSettings(kLightingKey, ZoSettingsScope::Registration); };
    // Set to true beforehand, so that reading false after unregistering shows that the user's
    // setting was removed too.
    SetHideAllOnAndOff(true);

    EXPECT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(GetHostSettingInt(openRegistration(), L"IVersion", 0), 190056);
    EXPECT_EQ(GetHostSettingString(openRegistration(), L"Path"), GetModulePath(m_library.Get()));
    EXPECT_EQ(GetHostSettingString(openRegistration(), L"Version"), L"1.0.1");

    EXPECT_EQ(Call("DllUnregisterServer"), S_OK);
    // Zero is the default passed in, which is what a missing value reads as.
    EXPECT_EQ(GetHostSettingInt(openRegistration(), L"IVersion", 0), 0);
    EXPECT_FALSE(GetHideAllOnAndOff());

    m_library.Reset();
    // Null shows that the handle just released was the last hold on the library.
    EXPECT_EQ(::GetModuleHandleW(HostedPlugin::kLibraryName), nullptr);
}

TEST_F(EntryPointsTest, RegistrationSucceedsWithoutAStore)
{
    // With no settings service to write to, both calls must still report success.
    TestHost::Withhold(StandInService::Settings);
    EXPECT_EQ(Call("DllRegisterServer"), S_OK);
    EXPECT_EQ(Call("DllUnregisterServer"), S_OK);
}

TEST_F(EntryPointsTest, OnlyIndexZeroYieldsAPlugin)
{
    auto* const create = ZoGetExport<GetGallerionPluginFunction>(m_library, "GetGallerionPlugin");
    EXPECT_EQ(create(1, nullptr), nullptr);
    EXPECT_EQ(create(-1, nullptr), nullptr);

    const ZoBoundaryPtr<IGallerionPlugin> first(create(0, nullptr));
    const ZoBoundaryPtr<IGallerionPlugin> second(create(0, nullptr));
    EXPECT_NE(first, second);
    // The same number that registration writes as IVersion.
    EXPECT_EQ(first->GetInterfaceVersion(), 190056);
}

TEST(EntryPoints, WithoutTheToolsLibraryTheLoadFailsAndSaysSo)
{
    // Static because a lambda that captures cannot become a TIMERPROC. It is set to zero
    // separately since a static keeps its value when the test is repeated in one process.
    static int s_boxes;
    s_boxes = 0;
    const TIMERPROC dismissBox = [](HWND, UINT, UINT_PTR, DWORD) {
        if (const HWND box = ::FindWindowW(nullptr, L"Critical Error"))
            s_boxes += ::EndDialog(box, IDOK) ? 1 : 0;
    };
    // The load blocks in its error box, so the box has to be closed from within. A timer without a
    // window is served by the box's own message loop, which runs the callback on this thread.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, dismissBox);
    TestHost::RemoveHostLibraries();

    EXPECT_FALSE(ZoModuleHandle(::LoadLibraryW(HostedPlugin::kLibraryName)));
    EXPECT_GT(s_boxes, 0);
    ::KillTimer(nullptr, timer);
}
