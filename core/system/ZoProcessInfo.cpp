#include "core/system/ZoProcessInfo.h"

#include "core/ZoApp.h"
#include "core/files/ZoFileSystem.h"
#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/system/ZoInstallations.h"
#include "core/system/ZoLibrary.h"
#include "core/system/ZoShell.h"

#include <atomic>
#include <limits>

namespace
{
constexpr std::int64_t kInitialHostValue = -2147483647;

ZoString MakeBlockName()
{
    return ZoString::Format(L"Quorvane Process v%d (%d)", ZoProcessBlock::kVersion, ::GetCurrentProcessId());
}

void WritePath(ZoProcessBlock::Path& field, const ZoString& path)
{
    field[path.View().copy(field, ZoProcessBlock::kMaxPathLength)] = L'\0';
}

ZoString GetFolderOfFile(const ZoString& path)
{
    ZoString folder = GetFolderOf(path.c_str());
    EnsureTrailingChar(folder, L'\\');
    return folder;
}
} // namespace

ZoProcessInfo& ZoProcessInfo::Get()
{
    static ZoProcessInfo s_info;
    return s_info;
}

// No lock spans the modules: each first comes here during its start-up, which the system's loader serialises.
ZoProcessInfo::ZoProcessInfo() : m_memory(MakeBlockName(), sizeof(ZoProcessBlock))
{
    ZoProcessBlock* block = GetBlock();
    if (block && (block->fillStarted == 0))
    {
        InitializeBlock(*block);
        m_createdHere = true;
    }
}

ZoString ZoProcessInfo::GetProgramFolder() const
{
    return GetFolderOfFile(ReadPath(&ZoProcessBlock::programPath));
}

void ZoProcessInfo::FindInstallPath(const ZoString& preferredInstallation)
{
    ZoProcessBlock* block = GetBlock();
    if (!block)
        return;

    const ZoString programFolder = GetProgramFolder();
    if (FileExists((programFolder + L"Portable.dat").c_str(), ZoFileLookup::LocalOnly))
    {
        block->portable = 1;
        SetInstallPath(programFolder, {});
        return;
    }

    const ZoInstallationQuery query{
        .programFolder = programFolder,
        .moduleFolder = GetFolderOfFile(GetModulePath(GetAppInstance())),
        .preferredName = preferredInstallation,
    };
    SetInstallPath(FindRegisteredInstallation(HKEY_LOCAL_MACHINE, query), {});
}

void ZoProcessInfo::SetInstallPath(ZoString path, InstallPathOptions options)
{
    ZoProcessBlock* block = GetBlock();
    if (!block || (options.onlyIfCreatedHere && !m_createdHere))
        return;

    EnsureTrailingChar(path, L'\\');
    WritePath(block->installFolder, path);
    if (options.allFolders)
    {
        WritePath(block->dataInstallFolder, path);
        WritePath(block->libraryInstallFolder, path);
    }

    if (IZoTools* tools = GetLoadedZoTools())
        tools->OnInstallPathChanged();
    ::OutputDebugStringW(
        ZoString::Format(L"Quorvane install path (process: %d): %s\r\n", ::GetCurrentProcessId(), path).c_str());
}

void ZoProcessInfo::SetAppDataPath(ZoString path)
{
    EnsureTrailingChar(path, L'\\');
    if (ZoProcessBlock* block = GetBlock())
        WritePath(block->appDataFolder, path);
}

void ZoProcessInfo::InitializeBlock(ZoProcessBlock& block)
{
    block = {};
    block.fillStarted = 1;
    WritePath(block.programPath, GetModulePath(nullptr));
    FindInstallPath();
    block.hostValue = kInitialHostValue;
    block.fillingThreadId = ::GetCurrentThreadId();
    InitAppDataPath(block);
    block.spaceKeyGuard = std::numeric_limits<std::uint64_t>::max();
    std::atomic_ref(block.fillState).store(ZoProcessBlock::kComplete);
}

void ZoProcessInfo::InitAppDataPath(const ZoProcessBlock& block)
{
    if (block.portable == 0)
    {
        SetAppDataPath(GetAppDataFolder());
        return;
    }

    ZoString folder = GetInstallFolder();
    NormalizeFolderPath(folder);
    folder.AppendFolder(L"Application Data");
    SetAppDataPath(folder);
}

ZoString ZoProcessInfo::ReadPath(ZoProcessBlock::Path ZoProcessBlock::*field) const
{
    const ZoProcessBlock* block = GetBlock();
    return block ? ZoString(block->*field, ZoProcessBlock::kMaxPathLength) : ZoString();
}
