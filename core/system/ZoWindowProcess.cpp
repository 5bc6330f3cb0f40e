#include "core/system/ZoWindowProcess.h"

#include "core/system/ZoUniqueHandle.h"

#include <tlhelp32.h>

ZoString GetWindowProcessName(HWND window)
{
    // Without this test a dead window would be taken for the idle process's, whose id is 0.
    DWORD processId = 0;
    if (::GetWindowThreadProcessId(window, &processId) == 0)
        return {};

    const ZoHandle snapshot(ZoNullIfInvalid(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
    if (!snapshot)
        return {};

    PROCESSENTRY32W process{};
    process.dwSize = sizeof process;
    for (BOOL more = ::Process32FirstW(snapshot.Get(), &process); more != 0;
         more = ::Process32NextW(snapshot.Get(), &process))
    {
        if (process.th32ProcessID == processId)
            return process.szExeFile;
    }
    return {};
}
