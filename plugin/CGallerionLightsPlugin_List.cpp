// What the host's list and its items ask of the plug-in.

#include "plugin/CGallerionLightsPlugin.h"

#include "core/host/ZoBoundaryGuard.h"
#include "plugin/ambrel/AmbrelAPI.h"
#include "plugin/api/IGallerionScreenObject.h"

#include <algorithm>

namespace
{
// The host's commands that an active item handles itself.
constexpr int kItemCommands[] = {3, 4, 6, 7, 10, 11, 12};

constexpr int kItemMode = 1;
constexpr int kNoExtraValue = -1;

bool IsItemCommand(GallerionCommand command)
{
    return std::ranges::count(kItemCommands, static_cast<int>(command)) != 0;
}
} // namespace

bool CGallerionLightsPlugin::OnListCommand(void* target, GallerionCommand command, GallerionCommandData extra)
{
    return ZoGuardBoundary(L"CGallerionLightsPlugin::OnListCommand", false, [&]() -> bool {
        IGallerionScreenObject* const item = m_list ? m_list->GetCommandItem(target, command, extra) : nullptr;
        if (!item)
            return false;

        switch (command)
        {
        case GallerionCommand::Activate:
            Activate(item->GetIndex());
            return true;

        case GallerionCommand::Enter:
        case GallerionCommand::Leave:
        {
            const bool active = command == GallerionCommand::Enter;
            if (item->IsActive() == active)
                return false;
            item->SetActive(active);
            return true;
        }

        default:
            if (!item->IsActive() || !IsItemCommand(command))
                return false;
            item->HandleCommand(command, extra);
            return true;
        }
    });
}

void CGallerionLightsPlugin::Activate(int index)
{
    AmbrelAPI& client = GetAmbrelAPI();
    if (const CLight* const entry = m_entries.GetAt(index))
    {
        if (entry->command == CLight::kAllOnCommand)
            client.SetAllLights(AmbrelAPI::Mode::On);
        else if (entry->command == CLight::kAllOffCommand)
            client.SetAllLights(AmbrelAPI::Mode::Off);
        else
            ToggleScene(client, index);
    }

    // The host may have ended the list while its busy indicator was up.
    if (m_list)
        m_list->SendCommand(GallerionCommand::RefreshTexts, L"");
}

// The entry flips whether or not the server confirms. It switches the scene that it names, which after a change of
// server need not be the one at its place among the scene names.
void CGallerionLightsPlugin::ToggleScene(AmbrelAPI& client, int index)
{
    CLight& entry = *m_entries[index];
    SceneState& state = m_sceneStates[index - (m_entries.GetCount() - m_sceneStates.GetCount())];
    const AmbrelAPI::Mode mode = state == SceneState::SwitchesOff ? AmbrelAPI::Mode::Off : AmbrelAPI::Mode::On;

    state = mode == AmbrelAPI::Mode::Off ? SceneState::SwitchesOn : SceneState::SwitchesOff;
    entry.description = DescribeScene(entry.name, state);
    client.SetScene(entry.name, mode);
}

void CGallerionLightsPlugin::FillList()
{
    ZoGuardBoundary(L"CGallerionLightsPlugin::FillList", [&] {
        if (!m_list)
            return;

        IGallerionScreenObjectList& list = *m_list;
        list.RemoveAllItems();
        for (int index = 0; index < m_entries.GetCount(); ++index)
        {
            if (IGallerionScreenObject* const item = list.CreateItem(L"Text Reader"))
            {
                item->SetController(this);
                list.AddItem(item);
            }
        }
        list.Layout(nullptr);
    });
}

void CGallerionLightsPlugin::UpdateListItem(int index)
{
    ZoGuardBoundary(L"CGallerionLightsPlugin::UpdateListItem", [&] {
        if (m_list)
            m_list->UpdateItem(index);
    });
}

void CGallerionLightsPlugin::RefreshListItem(int index)
{
    ZoGuardBoundary(L"CGallerionLightsPlugin::RefreshListItem", [&] {
        if (!m_list || m_list->GetCurrentIndex() != index)
            return;

        m_list->UpdateItem(index);
        m_list->Layout(nullptr);
    });
}

BSTR CGallerionLightsPlugin::GetItemExtraText(int /*index*/, bool* flag)
{
    *flag = true;
    return nullptr;
}

int CGallerionLightsPlugin::GetItemExtraValue(int /*index*/, int* value)
{
    *value = kNoExtraValue;
    return 0;
}

BSTR CGallerionLightsPlugin::GetItemName(int index, bool* flag)
{
    return ZoGuardBoundary(L"CGallerionLightsPlugin::GetItemName", BSTR{}, [&]() -> BSTR {
        *flag = true;
        const CLight* const entry = m_entries.GetAt(index);
        return entry ? ::SysAllocString(entry->name.c_str()) : nullptr;
    });
}

BSTR CGallerionLightsPlugin::GetItemDescription(int index)
{
    return ZoGuardBoundary(L"CGallerionLightsPlugin::GetItemDescription", BSTR{}, [&]() -> BSTR {
        const CLight* const entry = m_entries.GetAt(index);
        return ::SysAllocString(entry ? entry->description.c_str() : L"");
    });
}

int CGallerionLightsPlugin::GetItemMode()
{
    return kItemMode;
}
