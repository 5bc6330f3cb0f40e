#include "standin/app/HostTools.h"

#include "core/ZoBoundary.h"
#include "core/host/api/IZoSettingsKey.h"
#include "core/system/ZoLibrary.h"

#include <memory>
#include <stdexcept>

HostTools::HostTools(bool windows) : m_library(::LoadLibraryW(L"ZoTools.dll")), m_windows(windows)
{
    if (auto* const getTools = ZoGetExport<std::remove_pointer_t<GetZoToolsDLLProc>>(m_library, "GetZoToolsDLL"))
        m_tools = getTools(kZoToolsVersion);
    if (!m_tools)
        throw std::runtime_error("ZoTools.dll does not load");

    m_tools->Initialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
    FindStandInControl()->SetObserver(this);
}

HostTools::~HostTools()
{
    // The observer goes first, so that nothing reported during Uninitialize reaches an object that
    // is being destroyed.
    FindStandInControl()->SetObserver(nullptr);
    m_tools->Uninitialize(/*standalone=*/true, ::GetModuleHandleW(nullptr));
}

namespace
{
constexpr const wchar_t* kServerKey = L"Properties";
constexpr const wchar_t* kServerValue = L"LastSelectedAmbrelServer";
} // namespace

std::wstring HostTools::GetStoredServer() const
{
    const ZoBoundaryPtr<IZoSettingsKey> key(m_tools->OpenSettingsKey(kServerKey, ZoSettingsScope::User));
    // The text is copied into the result before the key is released at the end of the scope.
    return key ? std::wstring(key->ReadString(kServerValue, L"").c_str()) : std::wstring();
}

void HostTools::StoreServer(const std::wstring& url)
{
    const ZoBoundaryPtr<IZoSettingsKey> key(m_tools->OpenSettingsKey(kServerKey, ZoSettingsScope::User));
    if (!key || !key->WriteString(kServerValue, url.c_str()))
        throw std::runtime_error("the server's address cannot be stored");
}

void HostTools::SetScale(double factor)
{
    FindStandInControl()->SetScaleFactor(factor);
}

void HostTools::OnLog(const wchar_t* source, const wchar_t* text)
{
    m_log.Write(source, text);
}

bool HostTools::OnBusyText(const wchar_t* /*text*/)
{
    return !m_windows;
}
