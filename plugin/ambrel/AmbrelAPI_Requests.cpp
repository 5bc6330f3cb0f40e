// The client's HTTP exchange, and the requests that switch scenes and devices.

#include "plugin/ambrel/AmbrelAPI.h"

#include "core/containers/ZoBuffer.h"
#include "core/files/ZoPath.h"
#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/net/CFileLoader.h"
#include "core/text/ZoNumberText.h"
#include "core/text/ZoTextEncoding.h"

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

// The decoded text ends at a NUL, so a reply that holds one would lose whatever follows it, such as the rest of a list,
// without a sign. JSON has no place for a raw NUL: such a reply is broken. Answers where it stands.
std::optional<std::int64_t> FindNul(const ZoBuffer& bytes)
{
    const std::uint8_t nul = 0;
    const std::int64_t at = bytes.Find({&nul, 1});
    return at >= 0 ? std::optional(at) : std::nullopt;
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

ZoString GetServerError(const CParseJSON& reply)
{
    const CParseJSON::CNode* const result = reply.FindNode(L"result");
    return result ? result->GetChildValue(L"error") : ZoString();
}

// The words after the code in the reply's status line, such as "Not Found"; empty when it has none.
ZoString GetReasonPhrase(const ZoString& headers)
{
    const ZoString line = headers.BeforeFirstOf(L"\r\n", ZoIfNoneFound::Whole);
    const int code = line.Find(L' ');
    const int phrase = code < 0 ? -1 : line.Find(L' ', code + 1);
    ZoString text = phrase < 0 ? ZoString() : line.Mid(phrase + 1);
    text.Trim();
    return text;
}

// What the log says of a reply with another status than 200: the status as the server wrote it, and its own reason.
ZoString DescribeStatus(int status, const CFileLoader& loader, const ZoString& serverError)
{
    ZoString text = ZoString::Format(L"status %d", status);
    if (const ZoString phrase = GetReasonPhrase(loader.GetAllHeaders()); !phrase.IsEmpty())
        text.AppendFormat(L" %s", phrase);
    if (!serverError.IsEmpty())
        text.AppendFormat(L": %s", serverError);
    return text;
}
} // namespace

AmbrelAPI::Reply AmbrelAPI::Request(const ZoString& path, const ZoString& method, const ZoString* body, int timeLimitMs,
                                    FailureLog failureLog)
{
    SetLastError({});
    const ZoString sentMethod = ChooseMethod(method, body != nullptr);
    const ZoString url = MakeUrl(m_server, path);
    // The host's log is where a failure can be looked into: the plug-in shows none, and its entries cannot say.
    const auto fail = [&](const ZoString& error, const ZoString& reason) {
        SetLastError(error);
        if (failureLog == FailureLog::Write)
            ZoLog(L"AmbrelAPI::Request", L"%s %s failed: %s", sentMethod, url, reason);
    };

    Reply reply;
    if (!IsWebURL(m_server))
    {
        fail(ZoTranslate(kNotWebAddressError), L"not an http or https address");
        return reply;
    }

    CFileLoader loader;
    loader.SetCancelHelper(&m_cancel);
    if (body)
        loader.SetPostJSON(*body);
    loader.SetInfo(ZoReaderInfo::kRequestType, sentMethod);
    loader.GetOptions().timeLimitMs = timeLimitMs;

    ZoBuffer bytes;
    if (!loader.Load(ZoFilename(url), bytes))
    {
        fail(ZoTranslate(L"Unknown error."), loader.GetFailure());
        return reply;
    }
    if (const std::optional<std::int64_t> nul = FindNul(bytes))
    {
        fail(ZoTranslate(L"Unknown error."), ZoString::Format(L"malformed reply: a NUL byte at offset %d", *nul));
        return reply;
    }

    reply.wellFormedText = ZoIsWellFormedUTF8(
        std::string_view(reinterpret_cast<const char*>(bytes.GetData()), static_cast<std::size_t>(bytes.GetSize())));
    reply.json = ParseReply(std::move(bytes));
    reply.status = ZoTextToInt(loader.GetStatusCode());
    if (reply.Succeeded())
        return reply;

    const ZoString serverError = GetServerError(reply.json);
    fail(serverError.IsEmpty() ? ZoString::Format(L"Server error code: %d.", reply.status) : serverError,
         DescribeStatus(reply.status, loader, serverError));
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
