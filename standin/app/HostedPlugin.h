#pragma once

#include "core/ZoBoundary.h"
#include "core/ZoSize.h"
#include "core/system/ZoUniqueHandle.h"
#include "plugin/api/IGallerionHost.h"
#include "plugin/api/IGallerionPlugin.h"
#include "standin/app/HostList.h"

#include <memory>
#include <string>
#include <vector>

// gal_lights.dll as its host holds it: loaded from the program's folder, reached through its exports and interfaces
// only, and unloaded with this object.
class HostedPlugin final : private IGallerionHost
{
public:
    static constexpr const wchar_t* kLibraryName = L"gal_lights.dll";

    // Throws std::runtime_error when the library does not load.
    HostedPlugin();
    ~HostedPlugin();

    IGallerionPlugin& GetPlugin() { return *m_plugin; }
    std::wstring GetProperty(const wchar_t* name, const wchar_t* value = L"");

    // Gives the plug-in an area of that size and has it build its list.
    void Show(ZoSize size);
    // Runs the plug-in's modal dialog, then updates the list.
    void Configure();

    // These act as on an empty list while the plug-in has none.
    [[nodiscard]] std::vector<HostEntry> GetEntries() const;
    void Select(int index);
    bool Activate(int index);

private:
    IGallerionScreenObjectList* CreateScreenObjectList(int reserved) override;

    // They end in the reverse order: the plug-in destroys its list, and its code goes last.
    ZoModuleHandle m_library;
    std::unique_ptr<HostList> m_list;
    ZoBoundaryPtr<IGallerionPlugin> m_plugin;
};
