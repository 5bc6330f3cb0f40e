// The plug-in's properties, and the building of its entries.

#include "plugin/CGallerionLightsPlugin.h"

#include "core/host/ZoBoundaryGuard.h"
#include "core/text/ZoNumberText.h"
#include "plugin/CLightingConfigureDlg.h"
#include "plugin/LightingSettings.h"
#include "plugin/ambrel/AmbrelAPI.h"
#include "plugin/api/GallerionProperty.h"
#include "plugin/api/IGallerionButtonConfiguration.h"
#include "plugin/api/IGallerionHost.h"

namespace
{
struct FixedProperty
{
    const wchar_t* name;
    const wchar_t* answer;
};

constexpr FixedProperty kFixedProperties[] = {
    {GallerionProperty::kName, L"Lighting"},
    {GallerionProperty::kSupportsWidget, L"0"},
    {GallerionProperty::kHideButtons, L"1"},
    {GallerionProperty::kHidePip, L"1"},
};

constexpr GallerionListMetrics kListMetrics{0, 6};

// The plug-in has no buttons, so it only clears the host's set.
void ConfigureButtons(const ZoString& addressText)
{
    constexpr ZoTextView kHexPrefix = L"0x";
    const ZoString digits = addressText.StartsWith(kHexPrefix) ? addressText.Mid(kHexPrefix.GetLength()) : addressText;
    if (auto* const buttons = reinterpret_cast<IGallerionButtonConfiguration*>(ZoHexTextToUInt64(digits)))
        buttons->Reset();
}
} // namespace

CGallerionLightsPlugin::CGallerionLightsPlugin(IGallerionHost* host) : m_host(host)
{
    DeleteObsoletePluginKeys();
}

CGallerionLightsPlugin::~CGallerionLightsPlugin() = default;

void CGallerionLightsPlugin::Update()
{
    ZoGuardBoundary(L"CGallerionLightsPlugin::Update", [&] {
        m_hideAll = GetHideAllOnAndOff();
        if (!std::exchange(m_dirty, false))
            return;

        if (m_drawRect.IsEmpty())
        {
            m_list.reset();
            return;
        }

        GetAmbrelAPI(); // A new client brings the scene names.
        RebuildEntries();
        RebuildList();
    });
}

BSTR CGallerionLightsPlugin::GetProperty(const wchar_t* name, const wchar_t* value)
{
    return ZoGuardBoundary(L"CGallerionLightsPlugin::GetProperty", BSTR{}, [&]() -> BSTR {
        const ZoString property = name;
        for (const FixedProperty& fixed : kFixedProperties)
        {
            if (property.EqualsNoCase(fixed.name))
                return ::SysAllocString(fixed.answer);
        }
        if (property.EqualsNoCase(GallerionProperty::kButtonConfiguration))
        {
            ConfigureButtons(value);
            return ::SysAllocString(L"1");
        }
        if (property.EqualsNoCase(GallerionProperty::kMainList))
            return ::SysAllocString(ZoString::FromPointer(m_list.get()).c_str());
        return nullptr;
    });
}

bool CGallerionLightsPlugin::SetProperty(const wchar_t* name, const wchar_t* value)
{
    return ZoGuardBoundary(L"CGallerionLightsPlugin::SetProperty", false, [&]() -> bool {
        const ZoString property = name;
        if (property.EqualsNoCase(GallerionProperty::kVisibleMode))
        {
            Change(m_visibleMode, ZoTextToInt(value));
            return true;
        }
        if (property.EqualsNoCase(GallerionProperty::kDrawRectangle))
        {
            ZoRect rect;
            rect.FromString(value, L",");
            Change(m_drawRect, rect);
            return true;
        }
        if (property.EqualsNoCase(GallerionProperty::kConfigure))
        {
            Configure();
            return true;
        }
        if (property.EqualsNoCase(GallerionProperty::kPluginCommand))
            return RunPluginCommand(value);
        return property.EqualsNoCase(GallerionProperty::kLocation);
    });
}

// The scene names are copied only here, so a failed first connection means no scenes until the client is made again.
AmbrelAPI& CGallerionLightsPlugin::GetAmbrelAPI()
{
    if (!m_client)
    {
        m_client = std::make_unique<AmbrelAPI>();
        m_sceneNames.RemoveAll();
        if (m_client->Connect())
            m_sceneNames = m_client->GetSceneNames();
    }
    return *m_client;
}

ZoString CGallerionLightsPlugin::DescribeScene(const ZoString& name, SceneState state)
{
    return ZoString(state == SceneState::SwitchesOn ? L"Turn on " : L"Turn off ") + name;
}

void CGallerionLightsPlugin::RebuildEntries()
{
    m_entries.RemoveAll();
    m_sceneStates.RemoveAll();

    if (!m_hideAll)
    {
        AddEntry(L"Turn all lights on", L"Turns every light connected to the system on.", CLight::kAllOnCommand);
        AddEntry(L"Turn all lights off", L"Turns every light connected to the system off.", CLight::kAllOffCommand);
    }
    for (const ZoString& scene : m_sceneNames)
    {
        AddEntry(scene, DescribeScene(scene, SceneState::SwitchesOn));
        m_sceneStates.Add(SceneState::SwitchesOn);
    }
}

void CGallerionLightsPlugin::AddEntry(const ZoString& name, const ZoString& description, const ZoString& command)
{
    m_entries.Add(std::make_unique<CLight>(name, description, command));
}

void CGallerionLightsPlugin::RebuildList()
{
    if (!m_list)
    {
        m_list.reset(m_host->CreateScreenObjectList());
        m_list->SetController(this);
    }

    IGallerionScreenObjectList& list = *m_list;
    list.SetListType(L"Flexible Height List");
    list.ResetList();
    list.SetListOptionA(true);
    list.SetListOptionB(true);
    list.SetListMetrics(kListMetrics);
    list.SetListOptionC(true);
    list.SetListOptionD(true);
    FillList();
    list.Layout(&m_drawRect);
}

bool CGallerionLightsPlugin::RunPluginCommand(const ZoString& command)
{
    if (!command.StartsWithNoCase(L"Source: "))
        return false;

    m_list.reset();
    m_dirty = true;
    return true;
}

void CGallerionLightsPlugin::Configure()
{
    CLightingConfigureDlg dialog;
    dialog.DoModal(ZoWndPtr(), ZoSize());

    // However the dialog ended, the next update starts afresh from the settings as they now stand.
    m_client.Release();
    m_dirty = true;
}
