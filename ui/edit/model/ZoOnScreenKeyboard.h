#pragma once

#include "core/text/ZoString.h"

// One of the system's two on-screen keyboards. They are processes of their own, which this starts and asks to close.
struct ZoOnScreenKeyboard
{
    // The touch keyboard if it is installed under that "Common Files" folder, and otherwise the classic one.
    [[nodiscard]] static ZoOnScreenKeyboard Find(ZoString commonFilesFolder);

    // Starts the keyboard that the system has, after closing a running instance of it.
    static void Show();

    // Asks whichever keyboard is showing to close, without waiting for it.
    static void Hide();

    ZoString program;
    const wchar_t* windowClass = nullptr;
};
