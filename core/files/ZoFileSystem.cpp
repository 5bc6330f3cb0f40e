#include "core/files/ZoFileSystem.h"

#include "core/ZoBoundary.h"
#include "core/files/ZoFileInfo.h"
#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/IZoPathChecker.h"
#include "core/system/ZoLibrary.h"

#include <cmath>
#include <memory>

namespace
{
constexpr const wchar_t* kReplaceLogSource = L"ZoFileSystem::SafeReplaceFile";

// The one spelling of an existing file's name; empty for a missing one.
ZoString GetFinalPath(const wchar_t* path)
{
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const ZoHandle file(ZoNullIfInvalid(::CreateFileW(path, 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr)));
    wchar_t finalPath[kPathBufferLength];
    const DWORD length = file ? ::GetFinalPathNameByHandleW(file.Get(), finalPath, kPathBufferLength, 0) : 0;
    return length > 0 && length < kPathBufferLength ? finalPath : L"";
}

bool IsSameFile(const wchar_t* a, const wchar_t* b)
{
    const ZoString finalPath = GetFinalPath(a);
    return finalPath.IsEmpty() ? ZoString(a).EqualsNoCase(b) : finalPath.EqualsNoCase(GetFinalPath(b));
}

// The old file is moved aside first, so that it can be put back.
bool ReplaceExistingFile(const wchar_t* target, const wchar_t* newFile)
{
    ZoString aside = target;
    MakeUniqueFileName(aside);
    if (::MoveFileW(target, aside.c_str()) == 0)
    {
        ZoLog(kReplaceLogSource, L"Error renaming original file");
        return false;
    }
    if (::MoveFileW(newFile, target) == 0)
    {
        ::MoveFileW(aside.c_str(), target);
        ZoLog(kReplaceLogSource, L"Error moving new file into place of original name");
        return false;
    }
    ZoFileSystem::DeleteFile(aside);
    return true;
}

bool MoveIntoPlace(const wchar_t* target, const wchar_t* newFile)
{
    if (GetFileOrURLSize(ZoFilename(newFile), ZoURLAccess::Internet) < 0)
        return false;
    if (FileExists(target, ZoFileLookup::AskHost))
        return ReplaceExistingFile(target, newFile);
    return ::MoveFileW(newFile, target) != 0;
}
} // namespace

bool ZoFileSystem::DeleteFile(const ZoString& name)
{
    if (name.IsEmpty())
        return false;

    const ZoString path = ZoFilename(name).GetLocalPath();
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (::DeleteFileW(path.c_str()) != 0)
        return true;

    const DWORD error = ::GetLastError();
    if (FileExists(name.c_str(), ZoFileLookup::AskHost))
        ZoLog(L"ZoFileSystem::DeleteFile", L"Error %d deleting existing file: %s", error, name);
    return false;
}

bool ZoFileSystem::SafeReplaceFile(const wchar_t* target, const wchar_t* newFile)
{
    if (IsSameFile(target, newFile))
        return FileExists(target, ZoFileLookup::AskHost);
    if (MoveIntoPlace(target, newFile))
        return true;
    DeleteFile(newFile);
    return false;
}

IZoPathChecker* GetHostPathChecker()
{
    IZoTools* tools = GetLoadedZoTools();
    return tools ? tools->GetPathChecker(/*create=*/true) : nullptr;
}

bool FileExists(const wchar_t* name, ZoFileLookup lookup)
{
    return ZoFilename(name).Exists(lookup);
}

bool LocalFileExists(const wchar_t* localPath)
{
    const DWORD attributes = ::GetFileAttributesW(localPath);
    return attributes != INVALID_FILE_ATTRIBUTES && ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0);
}

bool FolderExists(ZoString folder)
{
    EnsureTrailingChar(folder, L'\\');
    if (const IZoPathChecker* checker = GetHostPathChecker())
        return checker->PathExists(folder.c_str());
    return ::GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MakeUniqueFileName(ZoString& name)
{
    while (FileExists(name.c_str(), ZoFileLookup::AskHost))
        ZoFilename::MakeNextUniqueName(name);
}

std::int64_t GetFileOrURLSize(const ZoFilename& name, ZoURLAccess access)
{
    if (!name.IsURL())
    {
        ZoFileInfo info;
        return info.Load(name) ? info.GetSize() : -1;
    }

    const ZoBoundaryPtr<IZoGenericReader> reader(
        access == ZoURLAccess::Internet ? CreateGenericReader(name.GetPath().c_str()) : nullptr);
    if (!reader)
        return -1;
    reader->SetInfo(ZoReaderInfo::kRequestType, L"HEAD");
    return reader->Open() ? reader->GetSize() : -1;
}

ZoString FormatByteSize(std::int64_t bytes)
{
    constexpr double kUnitStep = 1024;
    constexpr double kNoDecimalsFrom = 100;
    constexpr const wchar_t* kUnits[] = {L"KB", L"MB", L"GB", L"TB", L"PB"};

    double value = std::abs(static_cast<double>(bytes));
    if (value < kUnitStep)
        return ZoString::Format(L"%d bytes", bytes);

    const wchar_t* unit = nullptr;
    for (const wchar_t* candidate : kUnits)
    {
        unit = candidate;
        value /= kUnitStep;
        if (value < kUnitStep)
            break;
    }
    return ZoString::Format(L"%s%s %s", bytes < 0 ? L"-" : L"",
                            ZoString::FromDouble(value, value < kNoDecimalsFrom ? 1 : 0), unit);
}
