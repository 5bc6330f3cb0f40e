/*
 * Starts real programs and links through the shell helpers and reads the steps back from the test
 * host's log. A program that shows nothing is used throughout, so that no window disturbs the run.
 * The remaining tests cover the application data folder, the program name behind a window and the
 * characters of virtual keys.
 */
#include "core/system/ZoShell.h"

#include "core/files/ZoFileSystem.h"
#include "core/system/ZoUniqueHandle.h"
#include "core/system/ZoVirtualKey.h"
#include "core/system/ZoWindowProcess.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Field;
using testing::StartsWith;

namespace
{
auto LineStarting(const wchar_t* text)
{
    return Field(&TestHost::LogLine::text, StartsWith(std::wstring(text)));
}
} // namespace

TEST(ZoShell, AnEmptyFileIsNotRun)
{
    EXPECT_FALSE(RunProgram(L""));
    // ElementsAre matches the whole log, so this also proves that no launch step came between the
    // two lines.
    EXPECT_THAT(TestHost::GetLog(), ElementsAre(LineStarting(L"Start"), LineStarting(L"Finish (")));
}

TEST(ZoShell, RunsAProgramAndLogsItsSteps)
{
    // Without arguments it ends at once and shows nothing.
    EXPECT_TRUE(RunProgram(L"rundll32.exe"));
    EXPECT_THAT(TestHost::GetLog(),
                ElementsAre(LineStarting(L"Start"), LineStarting(L"Filename: rundll32.exe / Parameters: "),
                            LineStarting(L"Performing ShellExecute..."), LineStarting(L"Running process..."),
                            LineStarting(L"Finish (")));
}

TEST(ZoShell, TakesALinkWithoutASchemeForAWebAddress)
{
    // This process alone sees a class list in which a program that shows nothing opens the links.
    const ZoString classesPath = ZoString::Format(L"Software\\ZoShellTest%d", ::GetCurrentProcessId());
    ZoKeyHandle classes;
    ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, classesPath.c_str(), classes.Receive()), 0);
    // Both schemes need a command, or the shell would find no program for the link and OpenURL
    // could not succeed.
    for (const wchar_t* command : {L"http\\shell\\open\\command", L"other\\shell\\open\\command"})
        ::RegSetValueW(classes.Get(), command, REG_SZ, L"rundll32.exe", 0);
    // From here until the override is lifted, this process reads HKEY_CLASSES_ROOT from the key
    // above, so the user's own browser is not started.
    ASSERT_EQ(::RegOverridePredefKey(HKEY_CLASSES_ROOT, classes.Get()), 0);

    EXPECT_TRUE(OpenURL(L"example.com/page"));
    EXPECT_TRUE(OpenURL(L"other://example.com"));
    // The closing " /" belongs to the pattern because it pins the end of the file name: nothing
    // may follow the address.
    EXPECT_TRUE(TestHost::HasLogged(L"RunProgram", L"Filename: http://example.com/page /"));
    EXPECT_TRUE(TestHost::HasLogged(L"RunProgram", L"Filename: other://example.com /"));

    ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, classesPath.c_str());
}

TEST(ZoShell, FindsTheApplicationDataFolder)
{
    const ZoString folder = GetAppDataFolder();
    EXPECT_TRUE(folder.EndsWithBackslash());
    EXPECT_TRUE(FolderExists(folder));
}

TEST(ZoWindowProcess, NamesTheProgramBehindAWindow)
{
    // The window belongs to this process, so the name expected below is that of the test program
    // itself.
    const ZoUniqueHandle<HWND, ::DestroyWindow> window(
        ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    EXPECT_EQ(GetWindowProcessName(window.Get()), L"core_tests.exe");
    EXPECT_EQ(GetWindowProcessName(nullptr), L"");
}

TEST(ZoVirtualKey, ShiftsLikeAUSKeyboard)
{
    EXPECT_EQ(ZoVirtualKeyToChar('2', ZoShiftState::Unshifted), UINT{'2'});
    EXPECT_EQ(ZoVirtualKeyToChar('2', ZoShiftState::Shifted), UINT{'@'});
    // The letter is the same character as its key code, while a key without a character, such as
    // F1, gives 0.
    EXPECT_EQ(ZoVirtualKeyToChar('A', ZoShiftState::Shifted), UINT{'A'});
    EXPECT_EQ(ZoVirtualKeyToChar(VK_OEM_2, ZoShiftState::Shifted), UINT{'?'});
    EXPECT_EQ(ZoVirtualKeyToChar(VK_F1, ZoShiftState::Shifted), 0u);
}
