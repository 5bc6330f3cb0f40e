#include "ui/edit/model/ZoOnScreenKeyboard.h"

#include "core/host/HostSettings.h"
#include "core/system/ZoScopeExit.h"
#include "ui/edit/model/ZoEditCtrlData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ZoOnScreenKeyboardTest, TakesTheTouchKeyboardOnlyFromTheCommonFilesFolder)
{
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    const fs::path folder = fs::temp_directory_path() / L"ZoOnScreenKeyboardTest";
    const ZoScopeExit cleanUp([&] {
        fs::current_path(previous);
        fs::remove_all(folder);
    });
    const fs::path touchKeyboard = folder / L"microsoft shared" / L"ink" / L"tabtip.exe";
    fs::create_directories(touchKeyboard.parent_path());
    EXPECT_STREQ(ZoOnScreenKeyboard::Find(folder.c_str()).program.c_str(), L"osk.exe");

    std::ofstream(touchKeyboard).put('x');
    EXPECT_STREQ(ZoOnScreenKeyboard::Find(folder.c_str()).program.c_str(), touchKeyboard.c_str());

    fs::current_path(folder);
    EXPECT_STREQ(ZoOnScreenKeyboard::Find({}).program.c_str(), L"osk.exe");
}

TEST(ZoOnScreenKeyboardTest, IsAskedToCloseOnlyWhenTheSettingIsOn)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.lpszClassName = L"OSKMainClass";
    ::RegisterClassW(&windowClass);
    const HWND keyboard = ::CreateWindowExW(0, L"OSKMainClass", L"", WS_POPUP, 0, 0, 0, 0, {}, {}, {}, nullptr);
    const ZoScopeExit destroy([&] { ::DestroyWindow(keyboard); });
    const auto wasAskedToClose = [&] {
        MSG message;
        return ::PeekMessageW(&message, keyboard, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE) &&
               message.wParam == SC_CLOSE;
    };

    ZoEditCtrlData::ShowOnScreenKeyboard(false);
    EXPECT_FALSE(wasAskedToClose());

    OpenHostSettings(kHostPropertiesKey)->WriteInt(L"On Screen Keyboard", 1);
    ZoEditCtrlData::ShowOnScreenKeyboard(false);
    EXPECT_TRUE(wasAskedToClose());
}
