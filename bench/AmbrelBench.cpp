#include "bench/Bench.h"

#include "core/ZoBoundary.h"
#include "core/formats/CParseJSON.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/ZoBstr.h"
#include "plugin/LightingSettings.h"
#include "plugin/ambrel/AmbrelDevice.h"
#include "standin/app/HostText.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedServer.h"
#include "tests/support/TestHttpServer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kStatusOk = 200;
constexpr const wchar_t* kApiRoot = L"/api/v1/";
// The headers that the plug-in's loader sends; the reader adds the length of a body itself.
constexpr const wchar_t* kProbeHeaders = L"Accept-Encoding: gzip";
constexpr const wchar_t* kSwitchHeaders = L"Content-Type: application/json; charset=UTF-8\r\nAccept-Encoding: gzip";
constexpr std::string_view kSwitchOnBody = R"({"switch_binary":{"value":"99"}})";

// One request that "Turn all lights on" makes: a probe of the server, then a switch for every light.
struct Request
{
    const wchar_t* method;
    std::wstring path;
    std::string_view body;
    const wchar_t* headers;
};

std::vector<Request> ListRequests(const std::vector<SimulatedHome::Light>& lights)
{
    std::vector<Request> requests{{L"GET", kApiRoot, {}, kProbeHeaders}};
    for (const SimulatedHome::Light& light : lights)
        requests.push_back({L"PATCH", kApiRoot + (L"nodes/" + FromUtf8(light.id)), kSwitchOnBody, kSwitchHeaders});
    return requests;
}

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Each request through the host's reader, one connection each, as the plug-in's loader makes them, with the whole
// reply read and its status checked.
void SendThroughReader(const std::wstring& server, const std::vector<Request>& requests)
{
    char reply[4096];
    for (const Request& request : requests)
    {
        const ZoBoundaryPtr<IZoGenericReader> reader(CreateGenericReader((server + request.path).c_str()));
        reader->SetInfo(ZoReaderInfo::kRequestType, request.method);
        reader->SetInfo(ZoReaderInfo::kRequestHeaders, request.headers);
        if (!request.body.empty())
            reader->SetPostData(request.body.data(), static_cast<int>(request.body.size()));
        Check(reader->Open(), "the simulated server did not answer");
        Check(std::wstring_view(ZoBstr::Adopt(reader->GetInfo(ZoReaderInfo::kStatusCode)).c_str()) == L"200",
              "the simulated server refused a request");
        while (reader->Read(reply, sizeof reply) == static_cast<int>(sizeof reply))
        {
        }
    }
}

// The floor under any client: the same requests, written by hand over one connection that stays open.
class KeepAliveClient
{
public:
    explicit KeepAliveClient(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
        address.sin_port = ::htons(static_cast<u_short>(port));
        Check(::connect(m_socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
              "the simulated server took no connection");
        const BOOL noDelay = TRUE;
        ::setsockopt(m_socket.Get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
    }

    void Send(const Request& request, std::string_view host)
    {
        std::string bytes = ToUtf8(request.method) + ' ' + ToUtf8(request.path) + " HTTP/1.1\r\nHost: ";
        bytes.append(host).append("\r\n").append(ToUtf8(request.headers)).append("\r\n");
        if (!request.body.empty())
            bytes.append("Content-Length: ").append(std::to_string(request.body.size())).append("\r\n");
        bytes.append("\r\n").append(request.body);
        for (std::string_view rest = bytes; !rest.empty();)
        {
            const int sent = ::send(m_socket.Get(), rest.data(), static_cast<int>(rest.size()), 0);
            Check(sent > 0, "the simulated server dropped the connection");
            rest.remove_prefix(sent);
        }
        Check(ReceiveReply() == kStatusOk, "the simulated server refused a request");
    }

private:
    static constexpr std::string_view kHeadEnd = "\r\n\r\n";
    static constexpr std::string_view kLengthHeader = "\r\nContent-Length: ";

    // The status; the reply's bytes leave the buffer.
    int ReceiveReply()
    {
        std::size_t headEnd;
        while ((headEnd = m_received.find(kHeadEnd)) == std::string::npos)
            ReceiveMore();
        const std::string_view head = std::string_view(m_received).substr(0, headEnd);
        const std::size_t lengthAt = head.find(kLengthHeader);
        Check(head.starts_with("HTTP/1.1 ") && lengthAt != std::string_view::npos, "the reply has no length");

        int status = 0;
        std::size_t length = 0;
        std::from_chars(head.data() + head.find(' ') + 1, head.data() + head.size(), status);
        std::from_chars(head.data() + lengthAt + kLengthHeader.size(), head.data() + head.size(), length);
        const std::size_t end = headEnd + kHeadEnd.size() + length;
        while (m_received.size() < end)
            ReceiveMore();
        m_received.erase(0, end);
        return status;
    }

    void ReceiveMore()
    {
        char chunk[4096];
        const int count = ::recv(m_socket.Get(), chunk, sizeof chunk, 0);
        Check(count > 0, "the simulated server dropped the connection");
        m_received.append(chunk, count);
    }

    SocketHandle m_socket;
    std::string m_received;
};

void TimeAllLightsOn(int devices, int runs)
{
    std::vector<SimulatedHome::Light> lights(devices);
    for (int index = 0; index < devices; ++index)
        lights[index].id = std::to_string(index + 1);
    SimulatedHome home(lights, {});
    const SimulatedServer server(home);
    const std::vector<Request> requests = ListRequests(lights);

    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;
    plugin.Show({800, 600});
    // Once before the timing, so that every light shows that it was the plug-in that switched it.
    plugin.Activate(0);
    Check(
        std::ranges::all_of(home.GetLights(),
                            [](const SimulatedHome::Light& light) { return light.level == SimulatedHome::kFullLevel; }),
        "the plug-in did not switch every light");

    const auto allOn = [&] { plugin.Activate(0); };
    const auto allOnThroughReader = [&] { SendThroughReader(server.GetUrl(), requests); };
    const std::string host = "127.0.0.1:" + std::to_string(server.GetPort());
    const auto allOnKeptAlive = [&] {
        KeepAliveClient client(server.GetPort());
        for (const Request& request : requests)
            client.Send(request, host);
    };

    const auto [ours, reader] = Bench::TimeInTurns(allOn, allOnThroughReader, runs);
    const auto [oursAgain, floor] = Bench::TimeInTurns(allOn, allOnKeptAlive, runs);
    const std::string count = devices == 200 ? "200" : "2,000";
    Bench::Report("\"Turn all lights on\", " + count + " devices / the same requests through the reader", ours / reader,
                  1.05);
    // No goal: the reader opens one connection for each request, as the host's does.
    Bench::Inform("\"Turn all lights on\", " + count + " devices / the same requests on one kept-alive connection",
                  oursAgain / floor);
}

const Bench kAllLights("ambrel all lights", [] {
    TimeAllLightsOn(200, 9);
    TimeAllLightsOn(2'000, 5);
});

constexpr int kFewDevices = 200;
constexpr int kManyDevices = 200'000;

// A server that knows only switches, which answers every request at once and counts the switching ones, so that the
// time is the plug-in's and the reader's alone.
class SwitchesOnly
{
public:
    explicit SwitchesOnly(int devices)
    {
        std::string nodes = R"({"result": {)";
        for (int index = 1; index <= devices; ++index)
            nodes +=
                (index == 1 ? "\"" : ",\"") + std::to_string(index) + R"(": {"protocol": {"generic_type": "switch"}})";
        m_nodes = nodes + "}}";
    }

    std::wstring GetUrl() const { return m_server.GetUrl(); }
    int GetSwitched() const { return m_switched; }

private:
    void Answer(const HttpRequest& request, HttpConnection& connection)
    {
        if (request.method == "PATCH")
            ++m_switched;
        connection.Reply(200, request.target == "/api/v1/nodes" ? m_nodes : std::string(R"({"result": {}})"));
    }

    std::string m_nodes;
    std::atomic<int> m_switched = 0;
    // Last, so that it stops answering before the rest goes.
    TestHttpServer m_server{
        [this](const HttpRequest& request, HttpConnection& connection) { Answer(request, connection); }};
};

// Milliseconds for "Turn all lights on" with this many devices, once the plug-in has its list.
double TimeAllOn(int devices)
{
    const SwitchesOnly server(devices);
    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;
    plugin.Show({800, 600});
    const double ms = Bench::Time([&] { plugin.Activate(0); }, 1);
    if (server.GetSwitched() != devices)
        throw std::runtime_error("not every device was switched");
    return ms;
}

// Every device is one request after another on the host's thread: the whole takes time in proportion.
const Bench kManyLights(
    "ambrel many lights",
    [] {
        const double fewMs = TimeAllOn(kFewDevices);
        const double manyMs = TimeAllOn(kManyDevices);
        std::fprintf(stderr, "\"Turn all lights on\": %d devices in %.1f s, %.2f ms each; %d devices in %.2f s\n",
                     kManyDevices, manyMs / 1000, manyMs / kManyDevices, kFewDevices, fewMs / 1000);
        Bench::Report("\"Turn all lights on\", 200,000 devices / 1,000 times 200 devices", manyMs / (fewMs * 1000),
                      1.5);
    },
    Bench::Run::OnlyByName);

// A device list of one device with this many meter scales, each with its reading, as a meter with many channels
// would list them.
std::string MakeMeterList(int meters)
{
    std::string scales;
    std::string readings;
    for (int index = 0; index < meters; ++index)
    {
        const std::string name = "\"" + std::to_string(index) + " kWh\"";
        scales += (index == 0 ? "" : ",") + name;
        readings +=
            (index == 0 ? "" : ",") + name + R"(: {"precision": 2, "size": 4, "value": 12.25, "alias": "Power"})";
    }
    return R"({"result": {"zw:1": {"node_info": {"cmdclasses": ["meter"]}, "meter_supported": {"meter": "electric",
        "scales": [)" +
           scales + R"(]}, "meter": {)" + readings + "}}}}";
}

// Milliseconds from the reply's bytes to its devices, as the client reads its device list.
double TimeReadingMeters(int meters)
{
    const std::string reply = MakeMeterList(meters);
    return Bench::Time(
        [&] {
            ZoString text;
            text.SetFromUTF8(reply);
            CParseJSON json;
            int position = 0;
            CParseJSON::ParseObject(text, position, json.GetRoot());
            for (const CParseJSON::CNode* node : json.FindNode(L"result")->GetChildren())
            {
                const AmbrelDevice device(node, {});
                Check(device.GetMeters().GetCount() == meters, "not every meter was read");
            }
        },
        1);
}

// A device's meter is searched once for each of its scales, which must not cost a walk of all the others.
const Bench kMeters("ambrel meters",
                    [] { Bench::ReportGrowth("Read a device list with N meters, a meter", 500, TimeReadingMeters); });
} // namespace
