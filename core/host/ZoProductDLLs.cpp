#include "core/host/ZoProductDLLs.h"

#include "core/ZoApp.h"
#include "core/files/ZoPath.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/IZoHostLibrary.h"
#include "core/host/api/IZoImageApp.h"
#include "core/host/api/IZoProductInfo.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/ZoBstr.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoLibrary.h"
#include "core/system/ZoProcessInfo.h"

#include <array>
#include <type_traits>

namespace
{
// Every library is told that it serves a module of the host, not a program of its own.
constexpr bool kStandalone = false;

bool IsAbsoluteName(const ZoString& name)
{
    return name.Mid(1).StartsWith(L":\\") || name.StartsWith(L"\\\\");
}

bool LoadModule(ZoModuleHandle& module, const ZoString& name)
{
    const auto loadPath = [&](const ZoString& path) {
        return ZoLoadLibrary(module, path.c_str(), LOAD_WITH_ALTERED_SEARCH_PATH);
    };
    if (IsAbsoluteName(name))
        return loadPath(name);

    const ZoString folder = ZoProcessInfo::Get().GetLibraryInstallFolder();
    if (folder.IsEmpty())
        return ZoLoadLibrary(module, name.c_str());
    return loadPath(folder + name) || loadPath(folder + L"x64\\" + name);
}

// The result of an export, or a zero value when the module lacks it.
template <typename Proc, typename... Args>
auto CallExport(const ZoModuleHandle& module, const char* name, Args... args)
{
    const Proc entry = ZoGetExport<std::remove_pointer_t<Proc>>(module, name);
    return entry ? entry(args...) : std::invoke_result_t<Proc, Args...>();
}

void NotifyModule(const ZoModuleHandle& module, const char* exportName)
{
    CallExport<void (*)(bool)>(module, exportName, kStandalone);
}

// Initialises a library's root interface and only then publishes it, since it is read without a lock.
template <typename Interface, typename... Args>
bool StartInterface(std::atomic<Interface*>& published, Interface* root, Args... args)
{
    if (root)
        root->Initialize(kStandalone, args...);
    published = root;
    return root != nullptr;
}

template <typename Interface, typename... Args>
void EndInterface(std::atomic<Interface*>& published, Args... args)
{
    if (Interface* root = published)
        root->Uninitialize(kStandalone, args...);
    published = nullptr;
}

bool LoadFromFolder(ZoString folder, ZoProductDLLs::Library library, ZoProductDLLs::Slot slot)
{
    EnsureTrailingChar(folder, L'\\');
    return ZoProductDLLs::LoadDLL(folder + ZoProductDLLs::GetDLLName(library), slot);
}

// The tools library's name does not stand in the module as plain text. It is scrambled while the module is compiled,
// and unscrambled each time it is asked for.
constexpr wchar_t kToolsNameKey = 0x2A5;
constexpr std::size_t kToolsNameLength = 11;

consteval std::array<wchar_t, kToolsNameLength> ScrambleName(const wchar_t (&name)[kToolsNameLength + 1])
{
    std::array<wchar_t, kToolsNameLength> scrambled{};
    for (std::size_t index = 0; index < kToolsNameLength; ++index)
        scrambled[index] = static_cast<wchar_t>(name[index] ^ (kToolsNameKey + index));
    return scrambled;
}

constexpr std::array<wchar_t, kToolsNameLength> kScrambledToolsName = ScrambleName(L"ZoTools.dll");

ZoString GetToolsLibraryName()
{
    // Read at run time, so that the compiler cannot unscramble the name in advance.
    static volatile wchar_t s_key = kToolsNameKey;
    ZoString name;
    for (std::size_t index = 0; index < kToolsNameLength; ++index)
        name.AppendChar(static_cast<wchar_t>(kScrambledToolsName[index] ^ (s_key + index)));
    return name;
}

// The host's own message boxes cannot be had without the tools library.
void ShowCriticalError(const ZoString& error)
{
    const ZoString text = ZoString::Format(L"The following module has failed to load:\r\n%s\r\n\r\n"
                                           L"It has reported the following error:\r\n\r\n%s\r\n\r\n"
                                           L"Please reinstall the latest version of the program.",
                                           GetModulePath(GetAppInstance()), error);
    ::MessageBoxW(nullptr, text.c_str(), L"Critical Error", MB_OK);
}
} // namespace

// The loaded modules and their interfaces. It is made on first use, and unloads what is left when the module ends.
class ZoProductDLLs::Table
{
public:
    static Table& Get()
    {
        static Table s_table;
        return s_table;
    }

    ~Table() { UnloadAll(); }

    [[nodiscard]] IZoImageApp* GetImageApp() const { return m_image; }

    bool IsLoaded(Slot slot)
    {
        const ZoAutoLock lock(m_lock);
        return static_cast<bool>(GetModule(slot));
    }

    bool Load(const ZoString& name, Slot slot)
    {
        const ZoAutoLock lock(m_lock);
        ZoModuleHandle& module = GetModule(slot);
        if (!module && LoadModule(module, name) && !Initialize(slot))
            ZoFreeLibrary(module);
        return static_cast<bool>(module);
    }

    void UnloadAll()
    {
        for (int index = 0; index < kSlotCount; ++index)
        {
            const ZoAutoLock lock(m_lock);
            const auto slot = static_cast<Slot>(index);
            Uninitialize(slot);
            ZoFreeLibrary(GetModule(slot));
        }
    }

    CreateGenericReaderDLLProc GetReaderFactory()
    {
        const ZoAutoLock lock(m_lock);
        CreateGenericReaderDLLProc factory = nullptr;
        ZoBindExport(GetModule(Slot::Reader), "CreateGenericReaderDLL", factory);
        return factory;
    }

private:
    static constexpr int kSlotCount = static_cast<int>(Slot::Tools) + 1;

    ZoModuleHandle& GetModule(Slot slot) { return m_modules[static_cast<int>(slot)]; }

    bool Initialize(Slot slot)
    {
        const ZoModuleHandle& module = GetModule(slot);
        switch (slot)
        {
        case Slot::Tools:
            return StartInterface(s_tools, CallExport<GetZoToolsDLLProc>(module, "GetZoToolsDLL", kZoToolsVersion),
                                  GetAppInstance());
        case Slot::Image:
            return StartInterface(m_image, CallExport<GetZoImageAppDLLProc>(module, "GetZoImageAppDLL"));
        case Slot::Player:
            return StartInterface(m_player, CallExport<GetZoHostLibraryProc>(module, "GetZoPlayerDLL"));
        case Slot::Television:
            return StartInterface(m_television, CallExport<GetZoHostLibraryProc>(module, "GetZoTelevisionDLL"));
        default:
            NotifyModule(module, "ZoReaderInitialize");
            NotifyModule(module, "ZoDiscInitialize");
            return true;
        }
    }

    void Uninitialize(Slot slot)
    {
        switch (slot)
        {
        case Slot::Disc:
            return NotifyModule(GetModule(slot), "ZoDiscUninitialize");
        case Slot::Player:
            return EndInterface(m_player);
        case Slot::Television:
            return EndInterface(m_television);
        case Slot::Plain:
            return;
        case Slot::Image:
            return EndInterface(m_image);
        case Slot::Reader:
            return NotifyModule(GetModule(slot), "ZoReaderUninitialize");
        case Slot::Tools:
            return EndInterface(s_tools, GetAppInstance());
        }
    }

    ZoCriticalSection m_lock;
    std::array<ZoModuleHandle, kSlotCount> m_modules;
    std::atomic<IZoImageApp*> m_image = nullptr;
    std::atomic<IZoHostLibrary*> m_player = nullptr;
    std::atomic<IZoHostLibrary*> m_television = nullptr;
};

IZoImageApp* ZoProductDLLs::GetImageApp()
{
    const Table& table = Table::Get();
    if (!table.GetImageApp())
        LoadImageDLL();
    return table.GetImageApp();
}

ZoString ZoProductDLLs::GetDLLName(Library library)
{
    switch (library)
    {
    case Library::Tools:
        return GetToolsLibraryName();
    case Library::Image:
        return L"ZoImage.dll";
    case Library::Reader:
        return L"ZoReader.dll";
    }
    return {};
}

bool ZoProductDLLs::IsLoaded(Slot slot)
{
    return Table::Get().IsLoaded(slot);
}

bool ZoProductDLLs::LoadDLL(const ZoString& name, Slot slot)
{
    return Table::Get().Load(name, slot);
}

bool ZoProductDLLs::LoadToolsDLL(const wchar_t* folder)
{
    return LoadFromFolder(folder, Library::Tools, Slot::Tools);
}

bool ZoProductDLLs::LoadReaderDLL(const wchar_t* folder)
{
    return LoadFromFolder(folder, Library::Reader, Slot::Reader);
}

bool ZoProductDLLs::LoadImageDLL(const wchar_t* folder)
{
    return LoadFromFolder(folder, Library::Image, Slot::Image);
}

void ZoProductDLLs::UnloadAll(ZoUnloadNotice notice)
{
    if (IZoTools* tools = GetTools(); tools && notice == ZoUnloadNotice::ToTools)
        tools->OnExitInstance(GetAppInstance());
    Table::Get().UnloadAll();
}

IZoGenericReader* ZoProductDLLs::CreateReader(const wchar_t* source)
{
    const CreateGenericReaderDLLProc create = LoadReaderDLL() ? Table::Get().GetReaderFactory() : nullptr;
    return create ? create(source) : nullptr;
}

IZoTools* GetZoTools(bool load)
{
    if (load && !ZoProductDLLs::GetTools())
        ZoProductDLLs::LoadToolsDLL();
    return ZoProductDLLs::GetTools();
}

IZoFontFactory* GetImageFontFactory()
{
    IZoImageApp* imageApp = ZoProductDLLs::GetImageApp();
    return imageApp ? imageApp->GetFontFactory() : nullptr;
}

IZoGenericReader* CreateGenericReader(const wchar_t* source)
{
    return ZoProductDLLs::CreateReader(source);
}

bool LoadZoTools(const ZoString& folder)
{
    if (IZoTools* loaded = ZoProductDLLs::GetTools(); loaded && loaded->GetProductInfo(/*create=*/false))
        return true;

    IZoTools* tools = GetZoTools(/*load=*/true);
    if (!tools)
    {
        ShowCriticalError(L"Failed to load ZoTools");
        return false;
    }

    ZoBstr error = L"";
    IZoProductInfo* productInfo = tools->GetProductInfo(/*create=*/true);
    if (!productInfo || !productInfo->Load(folder.c_str(), error))
    {
        ShowCriticalError(error.IsEmpty() ? L"Unknown error loading product information" : error.c_str());
        return false;
    }
    tools->FinishStartup(kStandalone);
    return true;
}
