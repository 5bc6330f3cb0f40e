// The client's address, its connection and the lists that it loads.

#include "plugin/ambrel/AmbrelAPI.h"

#include "core/ZoBoundary.h"
#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/host/ZoMessageBox.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoBusyIndicator.h"
#include "core/text/ZoTextEncoding.h"
#include "plugin/LightingSettings.h"

namespace
{
constexpr int kMsPerSecond = 1000;
constexpr int kProbeLimitMs = 500;
// How long after a failure Connect answers false without asking the server.
constexpr int kBackOffSeconds = 10;
constexpr double kBackOffMs = kBackOffSeconds * kMsPerSecond;
constexpr int kBusyDelayMs = 100;
constexpr const wchar_t* kLoadSource = L"AmbrelAPI::LoadNodesAndScenes";
// How many characters of a refused name the log shows.
constexpr int kExcerptLength = 64;
constexpr wchar_t kReplacementCharacter = 0xFFFD;

ZoBoundaryPtr<IZoBusyIndicator> ShowBusy(const ZoString& text)
{
    return ZoBoundaryPtr<IZoBusyIndicator>(GetHostDialogs().CreateBusyIndicator(text.c_str(), kBusyDelayMs));
}

ZoString Normalize(ZoString url)
{
    EnsureTrailingChar(url, L'/');
    if (url.StartsWithNoCase(L"localhost:"))
        url.Insert(0, L"http://");
    return url;
}

ZoString DescribeLists(int scenes, int devices)
{
    if (scenes == 0 && devices == 0)
        return ZoTranslate(L"This Ambrel server does not have any scenes or devices available.");

    return ZoString::Format(ZoTranslate(L"Status: %d %s and %d %s available.").c_str(), scenes,
                            ZoTranslate(scenes == 1 ? L"scene" : L"scenes"), devices,
                            ZoTranslate(devices == 1 ? L"device" : L"devices"));
}

bool AskForDefaultServer(const ZoString& server)
{
    const ZoString question = ZoTranslate(L"Ambrel server %s is not responding.\r\n"
                                          L"Would you like to try again with the default local Ambrel server on this "
                                          L"computer?");
    return ZoMessageBoxYesNo(ZoString::Format(question.c_str(), server), ZoTranslate(L"Confirm Action")) == IDYES;
}

// A refused name as the log shows it: in quotes, its first characters, with control characters written as JSON
// escapes since a NUL would end the line, and its length when it is cut short. `node` is a node's path, before the
// name of one of its endpoints.
ZoString Excerpt(const ZoString& name, const ZoString& node)
{
    ZoString shown = L"\"";
    if (!node.IsEmpty())
        shown.Append(node.Mid(1) + L'/');
    for (const wchar_t c : name.View().substr(0, kExcerptLength))
    {
        if (c < L' ')
            shown.AppendFormat(L"\\u%04X", static_cast<int>(c));
        else
            shown.AppendChar(c);
    }
    if (name.GetLength() <= kExcerptLength)
        return shown + L'"';

    shown.AppendFormat(L"...\" (%d characters)", name.GetLength());
    return shown;
}

void ExplainMissingServer()
{
    const ZoString text = ZoTranslate(L"You need to have an Ambrel server running that is reachable over your local "
                                      L"network or the internet.\r\n"
                                      L"More information available at https://www.example.com/ambrel");
    ZoMessageBox(text, ZoTranslate(L"Information"), L"NoShowAmbrelWarning");
}
} // namespace

AmbrelAPI::AmbrelAPI(const ZoString& server)
{
    SetServer(server);
}

void AmbrelAPI::SetServer(ZoString url)
{
    if (url.IsEmpty())
        url = GetLastSelectedServer();
    url = Normalize(url.IsEmpty() ? kDefaultServer : url);

    if (!url.EqualsNoCase(m_server))
    {
        const ZoAutoLock lock(m_dataLock);
        m_server = url;
        m_loaded = false;
        m_retryAllowed = true;
    }
    SetLastSelectedServer(m_server);
}

bool AmbrelAPI::Connect()
{
    const ZoAutoLock lock(m_connectLock);
    if (IsBackingOff())
    {
        ZoLog(L"AmbrelAPI::Connect", L"%s is not asked again within %d s of its failure", m_server, kBackOffSeconds);
        return false;
    }

    const auto busy = ShowBusy(ZoTranslate(L"Contacting Ambrel Server: ") + m_server);
    const bool connected = Request(L"", L"GET", nullptr, kProbeLimitMs).Succeeded() && LoadNodesAndScenes();

    m_retryAllowed = connected;
    if (connected)
    {
        m_sinceFailure.reset();
        return true;
    }
    ForgetLists();
    m_sinceFailure.emplace();
    return false;
}

bool AmbrelAPI::IsBackingOff() const
{
    return !m_retryAllowed && m_sinceFailure && m_sinceFailure->GetElapsedMs() < kBackOffMs;
}

void AmbrelAPI::ForgetLists()
{
    const ZoAutoLock lock(m_dataLock);
    m_devices.RemoveAll();
    m_sceneNames.RemoveAll();
    m_loaded = false;
}

bool AmbrelAPI::LoadNodesAndScenes()
{
    const ZoAutoLock lock(m_dataLock);
    if (m_loaded)
        return true;

    ForgetLists();
    const Reply reply = Request(L"nodes", L"GET", nullptr, kRequestLimitMs);
    if (!reply.Succeeded())
    {
        SetLastError(ZoTranslate(L"Error: No Ambrel servers found."));
        return false;
    }

    ParseNodes(reply.json.FindNode(L"result"), {}, GetNameText(reply));
    if (!m_devices.IsEmpty())
        LoadScenes();
    m_loaded = true;
    return true;
}

// A server that will not list its scenes can still switch its devices, so this cannot fail the load.
void AmbrelAPI::LoadScenes()
{
    const Reply reply = Request(L"scenes", L"GET", nullptr, kRequestLimitMs);
    if (!reply.Succeeded())
        return;

    if (const CParseJSON::CNode* const scenes = reply.json.FindNode(L"result"))
    {
        for (const CParseJSON::CNode* scene : scenes->GetChildren())
        {
            const ZoString& name = scene->GetName();
            if (const NameFault fault = CheckName(name, GetNameText(reply)); fault == NameFault::None)
                m_sceneNames.Add(name);
            else
                LogRefusedName(kLoadSource, L"The scene %s is left out: %s", name, fault);
        }
    }
}

void AmbrelAPI::ParseNodes(const CParseJSON::CNode* node, const ZoString& parentPath, NameText text)
{
    if (!node)
        return;

    const ZoAutoLock lock(m_dataLock);
    for (const CParseJSON::CNode* child : node->GetChildren())
    {
        // An id beyond the bound is not even read, since no request could name its device. Another fault counts only
        // for a device: the other members of a node are read as its endpoints too, and drop out for want of abilities.
        const ZoString& id = child->GetName();
        const NameFault fault = CheckName(id, text);
        if (fault == NameFault::TooLong)
        {
            LogRefusedName(kLoadSource, L"The device %s is left out: %s", id, fault, parentPath);
            continue;
        }

        auto device = std::make_unique<AmbrelDevice>(child, parentPath);
        if (!device->IsUsable())
            continue;
        if (fault != NameFault::None)
        {
            LogRefusedName(kLoadSource, L"The device %s is left out: %s", id, fault, parentPath);
            continue;
        }

        // An endpoint's id joins its node's to its own, and the bound holds for the whole. The key is the id behind
        // a slash.
        const ZoString key = device->GetKey();
        if (key.GetLength() - 1 > kMaxNameLength)
        {
            LogRefusedName(kLoadSource, L"The device %s is left out: %s", key.Mid(1), NameFault::TooLong);
            continue;
        }
        m_devices.SetAt(key, std::move(device));

        // A node's endpoints stand among its other members, which yield no capabilities and drop out.
        if (parentPath.IsEmpty())
            ParseNodes(child, key, text);
    }
}

AmbrelAPI::NameText AmbrelAPI::GetNameText(const Reply& reply)
{
    return reply.wellFormedText ? NameText::Whole : NameText::Replaced;
}

AmbrelAPI::NameFault AmbrelAPI::CheckName(const ZoString& name, NameText text)
{
    if (name.IsEmpty())
        return NameFault::Empty;
    if (name.GetLength() > kMaxNameLength)
        return NameFault::TooLong;
    if (name.View().find(L'\0') != std::wstring_view::npos)
        return NameFault::HoldsNul;
    if (text == NameText::Replaced && name.Find(kReplacementCharacter) >= 0)
        return NameFault::Replaced;
    if (ZoHasLoneSurrogate(name.View()))
        return NameFault::LoneSurrogate;
    if (IsDotSegment(name))
        return NameFault::DotSegment;
    return NameFault::None;
}

void AmbrelAPI::LogRefusedName(const wchar_t* source, const wchar_t* format, const ZoString& name, NameFault fault,
                               const ZoString& node)
{
    ZoString reason;
    switch (fault)
    {
    case NameFault::None:
        return;
    case NameFault::Empty:
        reason = L"a request could not name it";
        break;
    case NameFault::TooLong:
        reason = ZoString::Format(L"a name of more than %d characters would make too long a request", kMaxNameLength);
        break;
    case NameFault::HoldsNul:
        reason = L"the host's texts and the server's path would end at its NUL character";
        break;
    case NameFault::LoneSurrogate:
        reason = L"half of a surrogate pair stands alone in it, which no URL can carry";
        break;
    case NameFault::DotSegment:
        reason = L"a URL takes \".\" and \"..\" for steps along its path";
        break;
    case NameFault::Replaced:
        reason = L"bytes of the reply that are not well-formed UTF-8 may stand in it as U+FFFD";
        break;
    }
    ZoLog(source, format, Excerpt(name, node), reason);
}

AmbrelAPI::ServerCheck AmbrelAPI::CheckServer()
{
    // Neither asked nor offered the default in its place: the user meant some other thing, which is better typed again.
    if (!IsWebURL(m_server))
    {
        ZoLog(L"AmbrelAPI::CheckServer", L"%s is not asked: not an http or https address", m_server);
        return {.status = ZoTranslate(kNotWebAddressError), .notResponding = true};
    }

    auto busy = ShowBusy(ZoString::Format(ZoTranslate(L"Checking for Ambrel Server: %s").c_str(), m_server));

    const bool responding = IsLoaded() || Connect();
    const auto [scenes, devices] = CountLists();

    // A server with nothing to offer is probed once more, to tell an empty one from one that has gone away.
    if (scenes > 0 || devices > 0 || (responding && Connect()))
        return {.status = DescribeLists(scenes, devices), .notResponding = !responding};

    busy.reset();
    return ReportNotResponding();
}

AmbrelAPI::ServerCheck AmbrelAPI::ReportNotResponding() const
{
    ServerCheck check{.status = ZoTranslate(L"This server is not responding."), .notResponding = true};
    if (m_server.EqualsNoCase(Normalize(kDefaultServer)))
        ExplainMissingServer();
    else
        check.retryWithDefault = AskForDefaultServer(m_server);
    return check;
}

bool AmbrelAPI::IsLoaded() const
{
    const ZoAutoLock lock(m_dataLock);
    return m_loaded;
}

AmbrelAPI::ListCounts AmbrelAPI::CountLists() const
{
    const ZoAutoLock lock(m_dataLock);
    return {.scenes = m_sceneNames.GetCount(), .devices = m_devices.GetCount()};
}

ZoStringArray AmbrelAPI::GetSceneNames() const
{
    const ZoAutoLock lock(m_dataLock);
    return m_sceneNames;
}

std::optional<ZoStringArray> AmbrelAPI::GetDeviceIds()
{
    if (!Connect())
        return std::nullopt;

    const ZoAutoLock lock(m_dataLock);
    ZoStringArray ids;
    for (const auto& [key, device] : m_devices)
        ids.Add(key);
    return ids;
}

std::unique_ptr<AmbrelDevice> AmbrelAPI::CopyDevice(const ZoString& deviceKey) const
{
    const ZoAutoLock lock(m_dataLock);
    const AmbrelDevice* const device = m_devices.Lookup(deviceKey);
    return device ? std::make_unique<AmbrelDevice>(*device) : nullptr;
}
