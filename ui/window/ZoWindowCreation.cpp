#include "ui/window/ZoWindowCreation.h"

#include "core/ZoApp.h"
#include "ui/window/ZoMessageWnd.h"
#include "ui/window/ZoWndGlobals.h"

#include <utility>

ZoString ZoRegisterWindowClass(const ZoString& className, WNDPROC procedure)
{
    const HINSTANCE instance = ZoGetWindowInstance();
    if (WNDCLASSW existing; ::GetClassInfoW(instance, className.c_str(), &existing))
        return className;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure ? procedure : ::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className.c_str();
    if (::RegisterClassW(&windowClass) == 0)
        return L"STATIC";

    if (g_pApp)
        g_pApp->AddRegisteredClass(className);
    return className;
}

HINSTANCE ZoGetWindowInstance()
{
    const HINSTANCE instance = GetAppInstance();
    return instance ? instance : ::GetModuleHandleW(nullptr);
}

void ZoAttachPendingWindow(HWND handle)
{
    if (ZoMessageWnd* window = std::exchange(ZoWndGlobals::Get().windowBeingCreated, nullptr))
    {
        window->Attach(handle);
        window->Subclass();
    }
}

void ZoRemoveCreationHook()
{
    if (const HHOOK hook = std::exchange(ZoWndGlobals::Get().creationHook, nullptr))
        ::UnhookWindowsHookEx(hook);
}

LRESULT CALLBACK ZoCreationHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const ZoWndGlobals& globals = ZoWndGlobals::Get();
    const bool isOurWindow = code == HCBT_CREATEWND && globals.windowBeingCreated != nullptr;
    if (isOurWindow)
        ZoAttachPendingWindow(reinterpret_cast<HWND>(wParam));

    const LRESULT result = ::CallNextHookEx(globals.creationHook, code, wParam, lParam);
    if (isOurWindow)
        ZoRemoveCreationHook();
    return result;
}

void ZoEndWindowCreation()
{
    ZoRemoveCreationHook();
    ZoWndGlobals& globals = ZoWndGlobals::Get();
    globals.windowBeingCreated = nullptr;
    globals.creationLock.Leave();
}

ZoWindowCreationScope::ZoWindowCreationScope(ZoMessageWnd& window)
{
    ZoWndGlobals& globals = ZoWndGlobals::Get();
    globals.creationLock.Enter();
    globals.windowBeingCreated = &window;
    globals.creationHook = ::SetWindowsHookExW(WH_CBT, ZoCreationHookProc, nullptr, ::GetCurrentThreadId());
}
