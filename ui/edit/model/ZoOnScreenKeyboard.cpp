#include "ui/edit/model/ZoOnScreenKeyboard.h"

#include "core/Win32.h"
#include "core/files/ZoFileSystem.h"
#include "core/system/ZoRegKey.h"
#include "core/system/ZoScopeExit.h"

#include <shellapi.h>

namespace
{
constexpr const wchar_t* kTouchKeyboardClass = L"IPTip_Main_Window";
constexpr const wchar_t* kClassicKeyboardClass = L"OSKMainClass";
} // namespace

ZoOnScreenKeyboard ZoOnScreenKeyboard::Find(ZoString commonFilesFolder)
{
    // Without the folder the path would be relative, and run whatever the current folder holds.
    if (!commonFilesFolder.IsEmpty())
    {
        commonFilesFolder.AppendFolder(L"microsoft shared");
        commonFilesFolder.AppendFolder(L"ink");
        const ZoString touchKeyboard = commonFilesFolder + L"tabtip.exe";
        if (FileExists(touchKeyboard.c_str(), ZoFileLookup::AskHost))
            return {touchKeyboard, kTouchKeyboardClass};
    }
    return {L"osk.exe", kClassicKeyboardClass};
}

void ZoOnScreenKeyboard::Show()
{
    const ZoRegKey windows(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

    // The keyboards exist only in the native system folders.
    void* redirection = nullptr;
    const bool redirectionDisabled = ::Wow64DisableWow64FsRedirection(&redirection) != FALSE;
    const ZoScopeExit revert([&] {
        if (redirectionDisabled)
            ::Wow64RevertWow64FsRedirection(redirection);
    });

    const ZoOnScreenKeyboard keyboard = Find(windows.GetString(L"CommonFilesDir"));
    if (const HWND running = ::FindWindowW(keyboard.windowClass, nullptr))
        ::SendMessageW(running, WM_SYSCOMMAND, SC_CLOSE, 0);
    ::ShellExecuteW(nullptr, L"open", keyboard.program.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void ZoOnScreenKeyboard::Hide()
{
    for (const wchar_t* windowClass : {kTouchKeyboardClass, kClassicKeyboardClass})
    {
        if (const HWND running = ::FindWindowW(windowClass, nullptr))
        {
            ::PostMessageW(running, WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
        }
    }
}
