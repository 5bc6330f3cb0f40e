/*
 * Loads the plug-in's library, creates the plug-in with this object as its host and passes the
 * window's requests on to it. The plug-in asks for its list through CreateScreenObjectList, and
 * until then, or once the list has ended, m_list is null and the entry methods do nothing.
 */
#include "standin/app/HostedPlugin.h"

#include "core/system/ZoLibrary.h"
#include "plugin/api/GallerionProperty.h"
#include "standin/app/HostText.h"

#include <stdexcept>

HostedPlugin::HostedPlugin() : m_library(::LoadLibraryW(kLibraryName))
{
    if (!m_library)
    {
        // The error is read at once, because the calls that build the message could overwrite it.
        const DWORD error = ::GetLastError();
        throw std::runtime_error(ToUtf8(kLibraryName) + " does not load (error " + std::to_string(error) + ")");
    }

    if (auto* const create = ZoGetExport<GetGallerionPluginFunction>(m_library, "GetGallerionPlugin"))
        m_plugin.reset(create(0, this));
    if (!m_plugin || m_plugin->GetInterfaceVersion() != IGallerionPlugin::kInterfaceVersion)
        throw std::runtime_error(ToUtf8(kLibraryName) + " has no plug-in for this host");
}

HostedPlugin::~HostedPlugin() = default;

std::wstring HostedPlugin::GetProperty(const wchar_t* name, const wchar_t* value)
{
    return TakeText(m_plugin->GetProperty(name, value));
}

void HostedPlugin::Show(ZoSize size)
{
    // At scale 1 the window's list area gives "0,0,416,340".
    const std::wstring rect = L"0,0," + std::to_wstring(size.cx) + L',' + std::to_wstring(size.cy);
    m_plugin->SetProperty(GallerionProperty::kVisibleMode, L"1");
    m_plugin->SetProperty(GallerionProperty::kDrawRectangle, rect.c_str());
    m_plugin->Update();
}

void HostedPlugin::Configure()
{
    m_plugin->SetProperty(GallerionProperty::kConfigure, L"");
    m_plugin->Update();
}

std::vector<HostEntry> HostedPlugin::GetEntries() const
{
    return m_list ? m_list->GetEntries() : std::vector<HostEntry>();
}

void HostedPlugin::Select(int index)
{
    if (m_list)
        m_list->Select(index);
}

bool HostedPlugin::Activate(int index)
{
    return m_list && m_list->Activate(index);
}

IGallerionScreenObjectList* HostedPlugin::CreateScreenObjectList(int /*reserved*/)
{
    // The plug-in gets a plain pointer while the list stays owned here, until its callback resets
    // m_list.
    m_list = std::make_unique<HostList>([this] { m_list.reset(); });
    return m_list.get();
}
