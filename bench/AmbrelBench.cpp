#include "bench/Bench.h"

#include "core/ZoBoundary.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoGenericReader.h"
#include "plugin/LightingSettings.h"
#include "standin/app/HostText.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedServer.h"

#include <stdexcept>

namespace
{
constexpr int kDevices = 200;
constexpr int kRuns = 9;

void SendThroughReader(const std::wstring& url, const wchar_t* method, std::string_view body)
{
    const ZoBoundaryPtr<IZoGenericReader> reader(CreateGenericReader(url.c_str()));
    reader->SetInfo(ZoReaderInfo::kRequestType, method);
    if (!body.empty())
    {
        reader->SetInfo(ZoReaderInfo::kRequestHeaders,
                        L"Content-Type: application/json; charset=UTF-8\r\nAccept-Encoding: gzip");
        reader->SetPostData(body.data(), static_cast<int>(body.size()));
    }

    char reply[256];
    if (!reader->Open() || reader->Read(reply, sizeof reply) <= 0)
        throw std::runtime_error("the simulated server did not answer");
}

const Bench kAllLights("ambrel all lights", [] {
    std::vector<SimulatedHome::Light> lights(kDevices);
    for (int index = 0; index < kDevices; ++index)
        lights[index].id = std::to_string(index + 1);
    SimulatedHome home(lights, {});
    const SimulatedServer server(home);

    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;
    plugin.Show({800, 600});
    const double ours = Bench::Time([&] { plugin.Activate(0); }, kRuns);
    if (home.GetLights().back().level != SimulatedHome::kFullLevel)
        throw std::runtime_error("the lights were not switched");

    const std::wstring root = server.GetUrl() + L"/api/v1/";
    const auto sendAll = [&] {
        SendThroughReader(root, L"GET", {});
        for (const SimulatedHome::Light& light : lights)
            SendThroughReader(root + L"nodes/" + FromUtf8(light.id), L"PATCH", R"({"switch_binary":{"value":"99"}})");
    };
    Bench::Report("\"Turn all lights on\", 200 devices / the same requests through the reader",
                  ours / Bench::Time(sendAll, kRuns), 1.2);
});
} // namespace
