#include "core/system/ZoComInitializer.h"

#include "core/Win32.h"
#include "core/host/HostServices.h"
#include "core/text/ZoStringGlobals.h"

#include <ole2.h>

namespace
{
constexpr const wchar_t* kOleWindowClass = L"OleMainThreadWndClass";

bool IsOwnOleWindow(HWND window)
{
    wchar_t className[MAX_PATH] = L"";
    ::GetClassNameW(window, className, MAX_PATH);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId == ::GetCurrentProcessId() && ZoStringGlobals::CompareNoCase(className, kOleWindowClass) == 0;
}
} // namespace

ZoComInitializer::ZoComInitializer(Kind wanted)
{
    if (wanted != Kind::None && SUCCEEDED(wanted == Kind::Com ? ::CoInitialize(nullptr) : ::OleInitialize(nullptr)))
        m_kind = wanted;
}

void ZoComInitializer::Uninitialize()
{
    if (m_kind == Kind::Com)
        ::CoUninitialize();
    else if (m_kind == Kind::Ole)
        ::OleUninitialize();
    m_kind = Kind::None;
}

void ZoPumpOleMainThreadMessages()
{
    for (HWND window = ::FindWindowExW(HWND_MESSAGE, nullptr, kOleWindowClass, nullptr); window;
         window = ::GetWindow(window, GW_HWNDNEXT))
    {
        if (!IsOwnOleWindow(window))
            continue;
        MSG message;
        while (::PeekMessageW(&message, window, 0, 0, PM_REMOVE) != 0)
            GetHostMessagePump().DispatchMessage(message);
    }
}
