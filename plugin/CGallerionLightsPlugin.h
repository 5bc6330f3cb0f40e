#pragma once

#include "core/ZoRect.h"
#include "core/containers/ZoArray.h"
#include "core/containers/ZoOwnedPtr.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "core/containers/ZoStringArray.h"
#include "plugin/CLight.h"
#include "plugin/api/IGallerionPlugin.h"
#include "plugin/api/IGallerionScreenObjectList.h"
#include "plugin/api/IGallerionScreenObjectListController.h"
#include "plugin/api/IGallerionScreenObjectTextReaderListItemController.h"
#include "plugin/api/IRSSReaderCallback.h"

#include <memory>

class AmbrelAPI;

// The plug-in: a host list with two entries that switch all lights and one for each scene of the Ambrel server.
// The host owns it and calls it on its user-interface thread, where the server's requests run too. It owns its list
// and its client.
class CGallerionLightsPlugin final : public IGallerionPlugin,
                                     public IGallerionScreenObjectListController,
                                     public IRSSReaderCallback,
                                     public IGallerionScreenObjectTextReaderListItemController
{
public:
    explicit CGallerionLightsPlugin(IGallerionHost* host);
    ~CGallerionLightsPlugin();

    // IGallerionPlugin
    ZO_DELETING_DESTRUCTOR(CGallerionLightsPlugin)
    int GetInterfaceVersion() override { return kInterfaceVersion; }
    void Update() override;
    BSTR GetProperty(const wchar_t* name, const wchar_t* value) override;
    bool SetProperty(const wchar_t* name, const wchar_t* value) override;

    // IGallerionScreenObjectListController
    bool OnListCommand(void* target, GallerionCommand command, GallerionCommandData extra) override;

    // IRSSReaderCallback
    void FillList() override;
    void UpdateListItem(int index) override;
    void RefreshListItem(int index) override;

    // IGallerionScreenObjectTextReaderListItemController
    BSTR GetItemExtraText(int index, bool* flag) override;
    int GetItemExtraValue(int index, int* value) override;
    BSTR GetItemName(int index, bool* flag) override;
    BSTR GetItemDescription(int index) override;
    int GetItemMode() override;

private:
    enum class SceneState
    {
        SwitchesOff,
        SwitchesOn,
    };

    struct ListDestroyer
    {
        void operator()(IGallerionScreenObjectList* list) const { list->Destroy(); }
    };

    static ZoString DescribeScene(const ZoString& name, SceneState state);

    AmbrelAPI& GetAmbrelAPI();
    void RebuildEntries();
    void AddEntry(const ZoString& name, const ZoString& description, const ZoString& command = {});
    void RebuildList();
    bool RunPluginCommand(const ZoString& command);
    void Configure();
    void Activate(int index);
    void ToggleScene(AmbrelAPI& client, int index);

    // A new value calls for a rebuild.
    template <typename T>
    void Change(T& property, const T& value)
    {
        m_dirty = m_dirty || property != value;
        property = value;
    }

    ZoOwnedPtr<AmbrelAPI> m_client;
    IGallerionHost* m_host;
    int m_visibleMode = -1;
    ZoRect m_drawRect;
    bool m_dirty = true;
    bool m_hideAll = false;
    ZoStringArray m_sceneNames;        // As the client found them when it was made.
    ZoArray<SceneState> m_sceneStates; // One for each scene entry; these stand last among the entries.
    ZoOwnedPtrArray<CLight> m_entries;
    // Last, so that the list ends while the entries that it reads are still there.
    std::unique_ptr<IGallerionScreenObjectList, ListDestroyer> m_list;
};
