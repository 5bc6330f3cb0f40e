// A library with the entry points of most host libraries, for the tests of the loader. It notes every call, as
// "<its file title>:<call> ", in the environment variable ZO_PROBE_CALLS, so that copies of it share one record.

#include "core/Win32.h"
#include "core/host/api/IZoHostLibrary.h"
#include "core/host/api/IZoImageApp.h"

#include <filesystem>
#include <string>

namespace
{
std::wstring g_title;

void Note(const wchar_t* call)
{
    wchar_t calls[4096] = L"";
    ::GetEnvironmentVariableW(L"ZO_PROBE_CALLS", calls, std::size(calls));
    ::SetEnvironmentVariableW(L"ZO_PROBE_CALLS", (calls + g_title + L':' + call + L' ').c_str());
}

class Root final : public IZoHostLibrary, public IZoImageApp
{
public:
    void Initialize(bool /*standalone*/) override { Note(L"Initialize"); }
    void Uninitialize(bool /*standalone*/) override { Note(L"Uninitialize"); }
    IZoImage* CreateImage() override { return nullptr; }
    IZoFontFactory* GetFontFactory() override { return nullptr; }
};

Root g_root;
} // namespace

extern "C"
{
    __declspec(dllexport) IZoHostLibrary* GetZoPlayerDLL()
    {
        return &g_root;
    }

    __declspec(dllexport) IZoHostLibrary* GetZoTelevisionDLL()
    {
        return &g_root;
    }

    __declspec(dllexport) IZoImageApp* GetZoImageAppDLL()
    {
        return &g_root;
    }

    __declspec(dllexport) void ZoReaderInitialize(bool /*standalone*/)
    {
        Note(L"ReaderInitialize");
    }

    __declspec(dllexport) void ZoReaderUninitialize(bool /*standalone*/)
    {
        Note(::GetModuleHandleW(L"ZoTools.dll") ? L"ReaderUninitialize" : L"ReaderUninitializeWithoutTools");
    }

    __declspec(dllexport) void ZoDiscInitialize(bool /*standalone*/)
    {
        Note(L"DiscInitialize");
    }

    __declspec(dllexport) void ZoDiscUninitialize(bool /*standalone*/)
    {
        Note(L"DiscUninitialize");
    }

    BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
    {
        if (reason == DLL_PROCESS_ATTACH)
        {
            wchar_t path[MAX_PATH] = L"";
            ::GetModuleFileNameW(instance, path, MAX_PATH);
            g_title = std::filesystem::path(path).stem();
        }
        else if (reason == DLL_PROCESS_DETACH)
        {
            Note(L"Freed");
        }
        return TRUE;
    }
}
