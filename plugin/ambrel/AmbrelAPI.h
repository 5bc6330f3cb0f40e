#pragma once

#include "core/containers/ZoOwnedPtrMap.h"
#include "core/containers/ZoStringArray.h"
#include "core/formats/CParseJSON.h"
#include "core/net/CCancelHelper.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoTimer.h"
#include "plugin/ambrel/AmbrelDevice.h"

#include <memory>
#include <optional>

// The client of one Ambrel server: its address, its devices and scenes (loaded once for each server), and the requests
// that switch them. It has no thread; every request blocks the caller up to its time limit.
class AmbrelAPI
{
public:
    static constexpr const wchar_t* kDefaultServer = L"http://localhost:52125";
    // Scene names and device ids longer than this are left out of the lists. A name goes into a request line
    // percent-encoded, up to nine characters for each of its own, so without a bound a reply well within its own
    // limit would make request lines of hundreds of megabytes, and copies of them; no home names a scene at this
    // length.
    static constexpr int kMaxNameLength = 4096;

    enum class Mode
    {
        On,
        Off,
    };

    struct ServerCheck
    {
        ZoString status; // For the user, translated.
        bool notResponding = false;
        bool retryWithDefault = false; // The user would like the default server tried instead.
    };

    // An empty text stands for the server last selected, or else the default one.
    explicit AmbrelAPI(const ZoString& server = {});
    virtual ~AmbrelAPI() = default;

    // Normalises the address and stores it as the server last selected.
    void SetServer(ZoString url);
    // Ends in a slash.
    const ZoString& GetServer() const { return m_server; }

    // True when the server answers and its lists are loaded. For ten seconds after a failure it is false at once.
    bool Connect();
    bool LoadNodesAndScenes();

    // Connects if need be and sums up the server. When it does not answer, the user is told or asked in a modal box.
    ServerCheck CheckServer();

    ZoStringArray GetSceneNames() const;
    // Connects first; nothing when that fails.
    [[nodiscard]] std::optional<ZoStringArray> GetDeviceIds();
    // Null for an unknown key. The copy lets a request run without the lock.
    std::unique_ptr<AmbrelDevice> CopyDevice(const ZoString& deviceKey) const;

    // Does not connect first.
    bool SetScene(const ZoString& sceneName, Mode mode);
    bool SetDevice(const ZoString& deviceKey, Mode mode);
    // Tries every device; true when connected and all of them switched.
    bool SetAllLights(Mode mode);

    // Whether a failed request goes to the host's log. A request that another may stand in for keeps quiet.
    enum class FailureLog
    {
        Write,
        Skip,
    };

    struct Reply
    {
        // 0 when no complete reply came, or it gave no status.
        int status = 0;
        // The JSON object that the reply holds; empty when it holds none.
        CParseJSON json;
        // Whether its bytes were well-formed UTF-8. Where they were not, a U+FFFD in its texts may stand for any of
        // many byte sequences, and so for a name that the server has in other bytes.
        bool wellFormedText = true;
        // Only the status 200 is success.
        [[nodiscard]] bool Succeeded() const { return status == kStatusOk; }
    };

    // One exchange with the server, at a path below its REST root. A failure leaves its reason in the last error.
    Reply Request(const ZoString& path, const ZoString& method, const ZoString* body, int timeLimitMs,
                  FailureLog failureLog = FailureLog::Write);
    // Why the last request or load failed.
    ZoString GetLastError() const;

private:
    static constexpr int kStatusOk = 200;
    static constexpr int kRequestLimitMs = 10'000;
    // For the user, to be translated: an address that the client refuses to ask, since the host's reader would open
    // anything but a web address as a file.
    static constexpr const wchar_t* kNotWebAddressError = L"The server URL must begin with http:// or https://.";

    struct ListCounts
    {
        int scenes = 0;
        int devices = 0;
    };

    // Why a scene name or device id from the server cannot go whole into the list and into a request line.
    enum class NameFault
    {
        None,
        Empty,
        TooLong,
        // The host's texts and the server's path both end at a NUL.
        HoldsNul,
        // Half of a surrogate pair with no other half stands for no character, and UTF-8 has no form for it.
        LoneSurrogate,
        // "." and "..", which a URL takes for steps along its path, however they are escaped.
        DotSegment,
        // A U+FFFD in a reply whose bytes were not all well-formed: it may have replaced bytes of the true name.
        Replaced,
    };

    // What the text of a name is: whole, as the caller's own or that of a reply whose every byte was well-formed UTF-8,
    // or from a reply whose ill-formed bytes were replaced by U+FFFD.
    enum class NameText
    {
        Whole,
        Replaced,
    };
    [[nodiscard]] static NameText GetNameText(const Reply& reply);

    [[nodiscard]] static NameFault CheckName(const ZoString& name, NameText text = NameText::Whole);
    // Says in the log which name is refused, by its first characters, and why: `format` takes the name and the reason.
    // `node` is the path of the node whose endpoint it names, if it names one.
    static void LogRefusedName(const wchar_t* source, const wchar_t* format, const ZoString& name, NameFault fault,
                               const ZoString& node = {});

    bool IsBackingOff() const;
    // Read under the data lock, as every getter of the lists reads them.
    bool IsLoaded() const;
    ListCounts CountLists() const;
    void ForgetLists();
    void LoadScenes();
    void ParseNodes(const CParseJSON::CNode* node, const ZoString& parentPath, NameText text);
    ServerCheck ReportNotResponding() const;
    bool Patch(const ZoString& path, const ZoString* body, FailureLog failureLog);
    void SetLastError(const ZoString& error);

    // Take the connect lock before the data lock.
    ZoCriticalSection m_connectLock;
    ZoString m_server;
    CCancelHelper m_cancel;
    bool m_retryAllowed = true;
    std::optional<ZoTimer> m_sinceFailure;

    mutable ZoCriticalSection m_dataLock;
    ZoStringToOwnedPtrMap<AmbrelDevice> m_devices;
    ZoStringArray m_sceneNames;
    bool m_loaded = false;
    ZoString m_lastError;
};
