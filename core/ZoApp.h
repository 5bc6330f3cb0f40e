#pragma once

#include "core/Win32.h"
#include "core/containers/ZoStringArray.h"
#include "core/containers/ZoUniqueList.h"

#include <atomic>

// The application base: one object per module, which runs the module's start-up and shut-down and remembers the
// window classes registered in it. Constructing it makes it the module's g_pApp.
class ZoApp
{
public:
    ZoApp();
    ZoApp(const ZoApp&) = delete;
    ZoApp& operator=(const ZoApp&) = delete;
    virtual ~ZoApp();

    // The entry of a library. The first process attach starts the module and the last detach ends it.
    virtual bool DllMain(HINSTANCE instance, DWORD reason, void* reserved);
    // The entries of a program. Both answer the exit code.
    virtual int WinMain(HINSTANCE instance, HINSTANCE previous, const wchar_t* commandLine, int showCommand);
    virtual int Main();

    virtual bool InitInstance() { return true; }
    // Unregisters the module's window classes. Harmless when repeated.
    virtual bool ExitInstance();
    virtual void Run() {}

    // Hooks for a derived application; the library itself calls none of them.
    virtual bool OnBeforeRun() { return true; }
    virtual void OnIdle() {}
    virtual bool CanExit() { return true; }

    [[nodiscard]] HINSTANCE GetInstance() const { return m_instance; }
    [[nodiscard]] int GetShowCommand() const { return m_showCommand; }
    // The process's command line; filled by DllMain only.
    [[nodiscard]] const ZoStringArray& GetArguments() const { return m_arguments; }
    [[nodiscard]] int GetExitCode() const { return m_exitCode; }
    void SetExitCode(int exitCode) { m_exitCode = exitCode; }

    // Notes a window class for ExitInstance to unregister.
    void AddRegisteredClass(const ZoString& className);

private:
    bool OnProcessAttach(HINSTANCE instance);
    int RunToExit();

    HINSTANCE m_instance = nullptr;
    int m_showCommand = 0;
    ZoStringArray m_arguments;
    int m_exitCode = 0;
    ZoStringUniqueList m_registeredClasses;
    std::atomic<int> m_attachCount = 0;
};

// The module's application object, or null when it has none.
inline ZoApp* g_pApp = nullptr;

// The module's instance handle; null without an application object.
inline HINSTANCE GetAppInstance()
{
    return g_pApp ? g_pApp->GetInstance() : nullptr;
}
