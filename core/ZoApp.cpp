/*
 * Leads a module from InitInstance to ExitInstance. A program enters by WinMain or Main, which
 * share RunToExit; a library enters by DllMain, which counts attaches. Each entry stores the
 * instance handle before InitInstance, since ExitInstance needs it to unregister the noted
 * classes.
 */
#include "core/ZoApp.h"

ZoApp::ZoApp()
{
    g_pApp = this;
}

ZoApp::~ZoApp()
{
    // A later application object may have taken the place, and then keeps it.
    if (g_pApp == this)
        g_pApp = nullptr;
}

bool ZoApp::DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        return OnProcessAttach(instance);
    // The reason is tested first, so thread notices leave the count alone.
    if (reason == DLL_PROCESS_DETACH && --m_attachCount == 0)
        ExitInstance();
    return true;
}

int ZoApp::WinMain(HINSTANCE instance, HINSTANCE /*previous*/, const wchar_t* /*commandLine*/, int showCommand)
{
    m_instance = instance;
    m_showCommand = showCommand;
    return RunToExit();
}

int ZoApp::Main()
{
    m_instance = ::GetModuleHandleW(nullptr);
    return RunToExit();
}

bool ZoApp::ExitInstance()
{
    for (const ZoString& className : m_registeredClasses)
        ::UnregisterClassW(className.c_str(), m_instance);
    return true;
}

void ZoApp::AddRegisteredClass(const ZoString& className)
{
    m_registeredClasses.Add(className);
}

bool ZoApp::OnProcessAttach(HINSTANCE instance)
{
    if (++m_attachCount != 1)
        return true;

    m_instance = instance;
    m_arguments.SplitCommandLine(::GetCommandLineW());
    if (InitInstance())
        return true;

    // The attach stays counted: the system follows a refused attach with a detach.
    ExitInstance();
    return false;
}

int ZoApp::RunToExit()
{
    if (InitInstance())
        Run();
    // Runs even when InitInstance fails, to unregister classes noted before the failure.
    ExitInstance();
    return m_exitCode;
}
