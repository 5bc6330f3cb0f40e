#include "core/system/ZoKernel32Functions.h"

#include "core/system/ZoLibrary.h"

ZoKernel32Functions::ZoKernel32Functions()
{
    ZoLoadLibrary(module, L"kernel32.dll");
    ZoBindExport(module, "GetVolumeNameForVolumeMountPointW", GetVolumeNameForVolumeMountPointW);
    ZoBindExport(module, "CreateNamedPipeW", CreateNamedPipeW);
    ZoBindExport(module, "Wow64EnableWow64FsRedirection", Wow64EnableWow64FsRedirection);
    ZoBindExport(module, "IsWow64Process", IsWow64Process);
    ZoBindExport(module, "GetProcessHandleCount", GetProcessHandleCount);
    ZoBindExport(module, "GetLargePageMinimum", GetLargePageMinimum);
    ZoBindExport(module, "GetProcessDEPPolicy", GetProcessDEPPolicy);
    ZoBindExport(module, "SetProcessDEPPolicy", SetProcessDEPPolicy);
    ZoBindExport(module, "CancelSynchronousIo", CancelSynchronousIo);
    ZoBindExport(module, "GetSystemTimePreciseAsFileTime", GetSystemTimePreciseAsFileTime);
}
