// A host built as the real one is, by another compiler and in Microsoft's x64 C++ ABI, without a run-time. It loads
// gal_lights.dll from its own folder, beside the host's libraries, takes it along its main road, and writes what it
// sees to standard output, a line at a time:
//
//     SampleHost SERVER INDEX...
//
// stores SERVER as the Ambrel server's address, shows the plug-in's list, runs the entries with these indexes in turn
// and ends the plug-in. It answers 0 once it has got to the end, whatever the plug-in answered on the way.

#include "tests/abi/host/SampleHost.h"

#include "core/ZoBoundary.h"
#include "core/host/api/IZoSettingsKey.h"
#include "core/host/api/IZoTools.h"
#include "plugin/api/GallerionProperty.h"
#include "plugin/api/IGallerionButtonConfiguration.h"
#include "plugin/api/IGallerionPlugin.h"
#include "tests/abi/host/SampleList.h"
#include "tests/abi/runtime/ConsoleLine.h"
#include "tests/abi/runtime/WideText.h"

#include <cstdint>

SampleHost::~SampleHost()
{
    for (int index = 0; index < m_listCount; ++index)
        delete m_lists[index];
}

void SampleHost::EndList(SampleList& list)
{
    for (int index = 0; index < m_listCount; ++index)
    {
        if (m_lists[index] != &list)
            continue;
        delete m_lists[index];
        m_lists[index] = m_lists[--m_listCount];
        ++m_listsEnded;
        return;
    }
}

IGallerionScreenObjectList* SampleHost::CreateScreenObjectList(int reserved)
{
    ConsoleLine() << "host CreateScreenObjectList " << reserved;
    if (m_listCount == kMaxLists)
        return nullptr;
    ++m_listsMade;
    return m_lists[m_listCount++] = new SampleList(*this);
}

namespace
{
enum class ExitCode : UINT
{
    ReachedTheEnd = 0,
    Failed = 1,
    Usage = 2,
};

// The address as 16 upper-case hexadecimal digits, after a prefix of at most two characters.
class AddressText
{
public:
    AddressText(const void* address, const wchar_t* prefix)
    {
        int length = 0;
        for (; prefix[length]; ++length)
            m_text[length] = prefix[length];
        const auto value = reinterpret_cast<std::uintptr_t>(address);
        for (int shift = 60; shift >= 0; shift -= 4)
            m_text[length++] = L"0123456789ABCDEF"[(value >> shift) & 0xF];
        m_text[length] = L'\0';
    }

    const wchar_t* Get() const { return m_text; }

private:
    wchar_t m_text[20] = {};
};

// A decimal number of at most four digits, or -1.
int ParseIndex(const wchar_t* text)
{
    constexpr int kMaxDigits = 4;
    int value = 0;
    int digits = 0;
    for (; text[digits] >= L'0' && text[digits] <= L'9' && digits < kMaxDigits; ++digits)
        value = value * 10 + (text[digits] - L'0');
    return digits > 0 && !text[digits] ? value : -1;
}

template <typename Function>
Function* GetExport(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name))) : nullptr;
}

// The host's own hold on its tools library, which it shares with the plug-in.
class HostTools
{
public:
    HostTools() : m_library(::LoadLibraryW(L"ZoTools.dll"))
    {
        const auto getTools = GetExport<IZoTools*(int)>(m_library, "GetZoToolsDLL");
        m_tools = getTools ? getTools(kZoToolsVersion) : nullptr;
        if (m_tools)
            m_tools->Initialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
    }

    HostTools(const HostTools&) = delete;
    HostTools& operator=(const HostTools&) = delete;

    ~HostTools()
    {
        if (m_tools)
            m_tools->Uninitialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
        if (m_library)
            ::FreeLibrary(m_library);
    }

    // Stores the address that the plug-in will connect to.
    bool SelectServer(const wchar_t* url)
    {
        const ZoBoundaryPtr<IZoSettingsKey> key(m_tools ? m_tools->OpenSettingsKey(L"Properties", ZoSettingsScope::User)
                                                        : nullptr);
        return key && key->WriteString(L"LastSelectedAmbrelServer", url);
    }

private:
    HMODULE m_library;
    IZoTools* m_tools = nullptr;
};

class SampleButtons final : public IGallerionButtonConfiguration
{
public:
    void Reset() override { ConsoleLine() << "buttons Reset"; }
};

void PrintProperty(IGallerionPlugin& plugin, const wchar_t* name, const wchar_t* value = L"")
{
    const BSTR answer = plugin.GetProperty(name, value);
    ConsoleLine() << "property " << name << ": " << answer;
    ::SysFreeString(answer);
}

// The plug-in names its list by address.
void PrintListProperty(IGallerionPlugin& plugin, const SampleList* list)
{
    const BSTR answer = plugin.GetProperty(GallerionProperty::kMainList, L"");
    const bool isList = answer && IsSameText(answer, AddressText(list, L"").Get());
    ConsoleLine() << "property " << GallerionProperty::kMainList << ": " << (isList ? L"the list" : answer);
    ::SysFreeString(answer);
}

void SetProperty(IGallerionPlugin& plugin, const wchar_t* name, const wchar_t* value)
{
    const bool result = plugin.SetProperty(name, value);
    ConsoleLine() << "set " << name << " \"" << value << "\": " << result;
}

void Show(IGallerionPlugin& plugin, SampleHost& host)
{
    SetProperty(plugin, GallerionProperty::kVisibleMode, L"1");
    SetProperty(plugin, GallerionProperty::kDrawRectangle, L"0,0,800,600");
    ConsoleLine() << "update";
    plugin.Update();

    PrintListProperty(plugin, host.GetList());
    if (const SampleList* list = host.GetList())
    {
        list->PrintEntries();
        if (list->GetItemCount())
            list->GetItem(0)->PrintExtras();
    }
}

void Activate(SampleHost& host, int index)
{
    SampleList* const list = host.GetList();
    if (!list)
        return;
    ConsoleLine() << "activate " << index;
    const bool handled = list->Activate(index);
    ConsoleLine() << "activated " << index << ": " << handled;
    list->PrintEntries();
}

ExitCode RunPlugin(SampleHost& host, wchar_t** entries, int entryCount)
{
    const HMODULE library = ::LoadLibraryW(L"gal_lights.dll");
    const auto create = GetExport<GetGallerionPluginFunction>(library, "GetGallerionPlugin");
    ZoBoundaryPtr<IGallerionPlugin> plugin(create ? create(0, &host) : nullptr);
    if (!plugin)
    {
        ConsoleLine() << "failed: gal_lights.dll has no plug-in";
        if (library)
            ::FreeLibrary(library);
        return ExitCode::Failed;
    }

    ConsoleLine() << "version " << plugin->GetInterfaceVersion();
    for (const wchar_t* name : {GallerionProperty::kName, GallerionProperty::kSupportsWidget,
                                GallerionProperty::kHideButtons, GallerionProperty::kHidePip, L"Colour"})
        PrintProperty(*plugin, name);
    SampleButtons buttons;
    PrintProperty(*plugin, GallerionProperty::kButtonConfiguration,
                  AddressText(static_cast<IGallerionButtonConfiguration*>(&buttons), L"0x").Get());

    Show(*plugin, host);
    for (int index = 0; index < entryCount; ++index)
        Activate(host, ParseIndex(entries[index]));

    ConsoleLine() << "end plug-in";
    plugin.reset();
    ConsoleLine() << "lists made " << host.GetListsMade() << ", ended " << host.GetListsEnded();

    ::FreeLibrary(library);
    ConsoleLine() << "unloaded " << (::GetModuleHandleW(L"gal_lights.dll") == nullptr);
    return ExitCode::ReachedTheEnd;
}

ExitCode Run(const wchar_t* server, wchar_t** entries, int entryCount)
{
    // The tools go last: the plug-in uses them until it is unloaded.
    HostTools tools;
    if (!tools.SelectServer(server))
    {
        ConsoleLine() << "failed: the server's address cannot be stored";
        return ExitCode::Failed;
    }
    SampleHost host;
    return RunPlugin(host, entries, entryCount);
}
} // namespace

extern "C" void SampleHostMain()
{
    int count = 0;
    wchar_t** const arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    ExitCode status = ExitCode::Usage;
    if (arguments && count >= 2)
        status = Run(arguments[1], arguments + 2, count - 2);
    else
        ConsoleLine() << "usage: SampleHost SERVER INDEX...";
    ::LocalFree(arguments);
    ::ExitProcess(static_cast<UINT>(status));
}
