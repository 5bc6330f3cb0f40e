// The client's HTTP exchange, and the requests that switch scenes and devices.

#include "plugin/ambrel/AmbrelAPI.h"

#include "core/containers/ZoBuffer.h"
#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/net/CFileLoader.h"
#include "core/text/ZoNumberText.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kDeviceOnLevel = 99;
constexpr int kDeviceOffLevel = 0;

// Tried in this order on every device, whatever it says it can do.
constexpr const wchar_t* kSwitchBodies[] = {
    LR"({"switch_binary":{"value":"%d"}})",
    LR"({"switch_multilevel":{"value":"%d"}})",
};

// The server, its REST root and the path without its leading slashes, written once into a text of their length.
ZoString MakeUrl(const ZoString& server, const ZoString& path)
{
    constexpr std::wstring_view kRestRoot = L"api/v1/";
    const std::wstring_view relative =
        path.View().substr(std::min(path.View().find_first_not_of(L'/'), path.View().size()));
    ZoString url;
    url.Reserve(server.View().size() + kRestRoot.size() + relative.size());
    url.Append(server);
    url.Append(kRestRoot);
    url.Append(relative);
    return url;
}

// A POST or PUT with nothing to send only asks, so it goes out as GET. The names are compared exactly: a method in
// other letters goes out as it stands. The client's own requests say GET where they only ask.
ZoString ChooseMethod(const ZoString& method, bool hasBody)
{
    return !hasBody && (method == L"POST" || method == L"PUT") ? L"GET" : method;
}

// Whatever stands before the first brace is ignored. The bytes go before the tree is made, which for a large reply
// takes the most memory.
CParseJSON ParseReply(ZoBuffer bytes)
{
    ZoString text;
    text.SetFromUTF8(
        std::string_view(reinterpret_cast<const char*>(bytes.GetData()), static_cast<std::size_t>(bytes.GetSize())));
    bytes.Free();
    CParseJSON json;
    if (int position = text.Find(L'{'); position >= 0)
        CParseJSON::ParseObject(text, position, json.GetRoot());
    return json;
}

// The host's log is where a failure can be looked into: the plug-in shows none, and its entries cannot say.
void LogFailure(const ZoString& method, const ZoString& url, const ZoString& reason)
{
    ZoLog(L"AmbrelAPI::Request", L"%s %s failed: %s", method, url, reason);
}

ZoString DescribeFailure(const CParseJSON& reply, int status)
{
    const CParseJSON::CNode* const result = reply.FindNode(L"result");
    const ZoString reason = result ? result->GetChildValue(L"error") : ZoString();
    return reason.IsEmpty() ? ZoString::Format(L"Server error code: %d.", status) : reason;
}
} // namespace

AmbrelAPI::Reply AmbrelAPI::Request(const ZoString& path, const ZoString& method, const ZoString* body, int timeLimitMs,
                                    FailureLog failureLog)
{
    SetLastError({});

    CFileLoader loader;
    loader.SetCancelHelper(&m_cancel);
    if (body)
        loader.SetPostJSON(*body);
    const ZoString sentMethod = ChooseMethod(method, body != nullptr);
    loader.SetInfo(ZoReaderInfo::kRequestType, sentMethod);
    loader.GetOptions().timeLimitMs = timeLimitMs;

    const ZoString url = MakeUrl(m_server, path);
    Reply reply;
    ZoBuffer bytes;
    if (!loader.Load(ZoFilename(url), bytes))
    {
        SetLastError(ZoTranslate(L"Unknown error."));
        if (failureLog == FailureLog::Write)
            LogFailure(sentMethod, url, ZoString::Format(L"no complete reply (time limit %d ms)", timeLimitMs));
        return reply;
    }

    reply.json = ParseReply(std::move(bytes));
    reply.status = ZoTextToInt(loader.GetStatusCode());
    if (reply.Succeeded())
        return reply;

    const ZoString reason = DescribeFailure(reply.json, reply.status);
    SetLastError(reason);
    if (failureLog == FailureLog::Write)
        LogFailure(sentMethod, url, ZoString::Format(L"status %d, %s", reply.status, reason));
    return reply;
}

ZoString AmbrelAPI::GetLastError() const
{
    const ZoAutoLock lock(m_dataLock);
    return m_lastError;
}

void AmbrelAPI::SetLastError(const ZoString& error)
{
    const ZoAutoLock lock(m_dataLock);
    m_lastError = error;
}

bool AmbrelAPI::Patch(const ZoString& path, const ZoString* body, FailureLog failureLog)
{
    return Request(path, L"PATCH", body, kRequestLimitMs, failureLog).Succeeded();
}

bool AmbrelAPI::SetScene(const ZoString& sceneName, Mode mode)
{
    // The lists hold no such name; a caller's own is refused alike.
    if (const NameFault fault = CheckName(sceneName); fault != NameFault::None)
    {
        LogRefusedName(L"AmbrelAPI::SetScene", L"The scene %s is not switched: %s", sceneName, fault);
        return false;
    }

    ZoString segment = sceneName;
    segment.URLEncode();
    return Patch(ZoString::Format(L"scenes/%s/%s", segment, mode == Mode::Off ? L"off" : L"on"), nullptr,
                 FailureLog::Write);
}

bool AmbrelAPI::SetDevice(const ZoString& deviceKey, Mode mode)
{
    const std::unique_ptr<AmbrelDevice> device = CopyDevice(deviceKey);
    if (!device || !device->IsUsable())
        return false;

    const ZoString path = ZoString(L"nodes") + device->GetNodeId().GetRequestPath();
    // A device that refuses the first body, as a dimmer may, has not failed until the last one is refused too.
    return std::ranges::any_of(kSwitchBodies, [&](const wchar_t* format) {
        const ZoString body = ZoString::Format(format, mode == Mode::On ? kDeviceOnLevel : kDeviceOffLevel);
        const bool last = format == std::end(kSwitchBodies)[-1];
        return Patch(path, &body, last ? FailureLog::Write : FailureLog::Skip);
    });
}

bool AmbrelAPI::SetAllLights(Mode mode)
{
    const std::optional<ZoStringArray> ids = GetDeviceIds();
    if (!ids)
        return false;

    bool allSwitched = true;
    for (const ZoString& id : *ids)
    {
        if (!SetDevice(id, mode))
            allSwitched = false;
    }
    return allSwitched;
}
