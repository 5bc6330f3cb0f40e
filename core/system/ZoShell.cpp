#include "core/system/ZoShell.h"

#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/host/ZoScopedTimingLog.h"
#include "core/system/ZoLibrary.h"

#include <shlobj.h>

namespace
{
// The shell reports an error as an instance handle of at most this value.
constexpr int kLastShellError = 32;

using ItemIdList = ZoUniqueHandle<PIDLIST_ABSOLUTE, ::CoTaskMemFree>;
} // namespace

bool RunProgram(const ZoString& file)
{
    const ZoScopedTimingLog log(L"RunProgram");
    if (file.IsEmpty())
        return false;

    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_NOZONECHECKS;
    request.lpFile = file.c_str();
    request.lpParameters = L"";
    request.nShow = SW_SHOWNORMAL;

    log.Write("Filename: %s / Parameters: %s", file, request.lpParameters);
    log.Write("Performing ShellExecute...");
    ::ShellExecuteExW(&request);
    const ZoHandle process(request.hProcess);

    const auto outcome = static_cast<int>(reinterpret_cast<INT_PTR>(request.hInstApp));
    if (outcome <= kLastShellError)
    {
        log.Write("Failed to start (error %d)", outcome);
        return false;
    }
    if (process)
        log.Write("Running process...");
    return true;
}

bool OpenURL(const ZoString& url)
{
    const IZoStringTools* strings = GetHostStringTools();
    const bool hasScheme = (strings != nullptr) && strings->Find(url.c_str(), L"://", ZoFindFlags::kIgnoreCase) >= 0;
    return RunProgram(hasScheme ? url : ZoString(L"http://") + url);
}

ZoString GetAppDataFolder()
{
    ItemIdList location;
    wchar_t path[kPathBufferLength] = L"";
    if (FAILED(::SHGetFolderLocation(nullptr, CSIDL_APPDATA | CSIDL_FLAG_NO_ALIAS, nullptr, 0, location.Receive())) ||
        (::SHGetPathFromIDListW(location.Get(), path) == 0))
        return {};

    ZoString folder = path;
    NormalizeFolderPath(folder);
    return folder;
}
