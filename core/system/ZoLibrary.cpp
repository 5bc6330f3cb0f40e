#include "core/system/ZoLibrary.h"

#include "core/host/HostServices.h"
#include "core/text/ZoTextEncoding.h"

#include <cerrno>
#include <cstdio>

bool ZoLoadLibrary(ZoModuleHandle& module, const wchar_t* path, DWORD flags)
{
    ZoFreeLibrary(module);
    if (!path || (*path == L'\0'))
        return false;

    module.Reset(::LoadLibraryExW(path, nullptr, flags & ~kLogLoadFailure));
    if (module)
        return true;

    const DWORD error = ::GetLastError();
    if ((flags & kLogLoadFailure) != 0)
        ZoLog(L"ZoLoadLibrary", L"Loading %s failed, error: %d", path, error);
    std::printf("\n\nERROR in ZoLoadLibrary: errno=%d, file=%s\n\n", errno, ZoWideToUTF8(path).c_str());
    return false;
}

void ZoFreeLibrary(ZoModuleHandle& module)
{
    module.Reset();
}

ZoString GetModulePath(HMODULE module)
{
    wchar_t path[kPathBufferLength];
    const DWORD length = ::GetModuleFileNameW(module, path, kPathBufferLength);
    return {path, static_cast<int>(length)};
}
