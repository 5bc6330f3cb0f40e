#include "core/files/ZoPath.h"

#include "core/files/ZoFilename.h"
#include "core/system/ZoLibrary.h"
#include "core/system/ZoProcessInfo.h"

#include <cstdlib>

namespace
{
constexpr ZoTextView kFileScheme = L"file://";
constexpr ZoTextView kLoopbackHost = L"localhost/";
constexpr const wchar_t* kInstallDrive = L"(Install Drive):";
} // namespace

bool IsURLText(const ZoString& text)
{
    return text.Find(L"://") >= 0;
}

bool IsWebURL(const ZoString& text)
{
    return text.StartsWithNoCase(L"http://") || text.StartsWithNoCase(L"https://");
}

bool StripFileURLPrefix(ZoString& text)
{
    if (!text.StartsWithNoCase(kFileScheme))
        return false;

    text.Delete(0, kFileScheme.GetLength());
    if (text.StartsWithNoCase(kLoopbackHost))
        text.Delete(0, kLoopbackHost.GetLength() - 1);
    return true;
}

void EnsureTrailingChar(ZoString& text, wchar_t trailing)
{
    const int length = text.GetLength();
    int run = 0;
    while (run < length && text[length - 1 - run] == trailing)
        ++run;

    const bool isBarePair = length == 2 && run == 2;
    if (run == 0 && length > 0)
        text += trailing;
    else if (run > 1 && !isBarePair)
        text.DeleteEnds(0, run - 1);
}

bool ExpandInstallDrive(ZoString& text)
{
    if (!text.StartsWithNoCase(kInstallDrive))
        return false;

    ZoString installFolder = ZoProcessInfo::Get().GetInstallFolder();
    NormalizeFolderPath(installFolder);
    // Were the folder to begin with the placeholder itself, asking for its drive would come back here without end.
    const ZoString drive = installFolder.StartsWithNoCase(kInstallDrive) ? L"" : GetDriveOf(installFolder.c_str());
    text.ReplaceMulti({{kInstallDrive, drive.c_str()}}, {.caseSensitive = false});
    return true;
}

ZoString GetDriveOf(const wchar_t* text)
{
    return ZoFilename(text).GetDrive();
}

ZoString GetFolderOf(const wchar_t* text)
{
    return ZoFilename(text).GetFolder();
}

ZoString GetLongPath(const ZoString& path)
{
    wchar_t longPath[kPathBufferLength];
    const DWORD length = ::GetLongPathNameW(path.c_str(), longPath, kPathBufferLength);
    return length > 0 && length < kPathBufferLength ? longPath : L"";
}

ZoString GetFullPath(const ZoString& path)
{
    wchar_t fullPath[MAX_PATH];
    return ::_wfullpath(fullPath, path.c_str(), MAX_PATH) ? fullPath : L"";
}

void NormalizeFolderPath(ZoString& folder)
{
    if (folder.IsEmpty())
        return;
    if (const ZoString longPath = GetLongPath(folder); !longPath.IsEmpty())
        folder = longPath;
    EnsureTrailingChar(folder, L'\\');
}
