#pragma once

#include "core/system/ZoProcessBlock.h"
#include "core/system/ZoSharedMemory.h"
#include "core/text/ZoString.h"

// One module's view of the process's shared block. The first module to open the block fills it, which includes finding
// the host's installation; the later ones only read it.
class ZoProcessInfo
{
public:
    struct InstallPathOptions
    {
        // Also the folders for data and for libraries.
        bool allFolders = true;
        bool onlyIfCreatedHere = false;
    };

    // The module's own object, made on first use.
    static ZoProcessInfo& Get();

    ZoProcessInfo();

    // Null when the block could not be mapped; every folder below is empty then.
    [[nodiscard]] ZoProcessBlock* GetBlock() const { return static_cast<ZoProcessBlock*>(m_memory.GetView()); }
    [[nodiscard]] bool WasCreatedHere() const { return m_createdHere; }

    [[nodiscard]] ZoString GetProgramFolder() const;
    [[nodiscard]] ZoString GetInstallFolder() const { return ReadPath(&ZoProcessBlock::installFolder); }
    [[nodiscard]] ZoString GetDataInstallFolder() const { return ReadPath(&ZoProcessBlock::dataInstallFolder); }
    [[nodiscard]] ZoString GetLibraryInstallFolder() const { return ReadPath(&ZoProcessBlock::libraryInstallFolder); }
    [[nodiscard]] ZoString GetAppDataPath() const { return ReadPath(&ZoProcessBlock::appDataFolder); }

    // Looks for the installation, beside the program and then in the registry, and stores what it finds.
    void FindInstallPath(const ZoString& preferredInstallation = {});
    void SetInstallPath(ZoString path, InstallPathOptions options);
    void SetAppDataPath(ZoString path);

private:
    void InitializeBlock(ZoProcessBlock& block);
    void InitAppDataPath(const ZoProcessBlock& block);
    [[nodiscard]] ZoString ReadPath(ZoProcessBlock::Path ZoProcessBlock::*field) const;

    ZoSharedMemory m_memory;
    bool m_createdHere = false;
};
