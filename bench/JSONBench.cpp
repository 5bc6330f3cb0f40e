#include "bench/Bench.h"
#include "core/formats/CParseJSON.h"

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include <map>
#include <string>

namespace
{
constexpr int kDeviceCount = 5000;

std::string MakeReply(int deviceCount)
{
    nlohmann::json devices;
    for (int id = 1; id <= deviceCount; ++id)
    {
        devices[std::to_string(id)] = {
            {"name", "Lamp \"" + std::to_string(id) + "\" in the hall"},
            {"location", "Room " + std::to_string(id % 40)},
            {"online", id % 9 != 0},
            {"capabilities", {"switch_binary", "switch_multilevel", "meter"}},
            {"switch_multilevel", {{"value", id % 100}, {"duration", nullptr}}},
            {"meter", {{{"unit", "kWh"}, {"value", id * 0.25}}, {{"unit", "W"}, {"value", id % 60}}}},
        };
    }
    return nlohmann::json{{"result", devices}}.dump();
}

// From the reply's bytes, as the peers start, to the freed tree.
void ReadReply(const std::string& reply)
{
    ZoString text;
    text.SetFromUTF8(reply);
    CParseJSON json;
    int position = 0;
    CParseJSON::ParseObject(text, position, json.GetRoot());
    Bench::Keep(json);
}

// The reader keeps numbers as the texts that they are written as, and so does its peer here.
constexpr unsigned kAsTexts = rapidjson::kParseNumbersAsStringsFlag;

// The same tree of UTF-16 texts, which the peer decodes from UTF-8 as it reads.
void ReadWithPeer(const std::string& reply)
{
    rapidjson::GenericDocument<rapidjson::UTF16<wchar_t>> document;
    document.Parse<kAsTexts, rapidjson::UTF8<>>(reply.data(), reply.size());
    Bench::Keep(document);
}

void ReadWithPeerInUTF8(const std::string& reply)
{
    rapidjson::Document document;
    document.Parse<kAsTexts>(reply.data(), reply.size());
    Bench::Keep(document);
}

// Each pair is timed in turns, so that the load of other work on the machine falls on both sides alike.
const Bench kJSON("json", [] {
    const std::string reply = MakeReply(kDeviceCount);
    const auto [ours, peer] = Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { ReadWithPeer(reply); });
    Bench::Report("Read a 5,000-device reply into UTF-16 texts / RapidJSON, into UTF-16 texts", ours / peer, 2.0);

    const auto [againstUTF8, peerInUTF8] =
        Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { ReadWithPeerInUTF8(reply); });
    Bench::Inform("Read it / RapidJSON, into UTF-8 texts", againstUTF8 / peerInUTF8);
    const auto [againstNlohmann, nlohmann] =
        Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { Bench::Keep(nlohmann::json::parse(reply)); });
    Bench::Inform("Read it / nlohmann-json", againstNlohmann / nlohmann);

    constexpr int kFewDevices = 500;
    constexpr int kManyDevices = 100 * kFewDevices;
    std::map<int, std::string> replies;
    const auto getReply = [&](int devices) -> const std::string& {
        auto sized = replies.find(devices);
        if (sized == replies.end())
            sized = replies.emplace(devices, MakeReply(devices)).first;
        return sized->second;
    };
    const auto costs = Bench::ReportGrowth("Read a reply, a device", kFewDevices, [&](int devices) {
        return Bench::Time([&] { ReadReply(getReply(devices)); });
    });
    // A linear cost per device stays the same, the caches allowing. How far the caches and the heap allow shows in
    // the peer's figure.
    Bench::Report("Read a reply: time per device at 50,000 devices / at 500", costs[2] / costs[0], 1.25);
    const auto [peerFew, peerMany] = Bench::TimeInTurns([&] { ReadWithPeer(getReply(kFewDevices)); },
                                                        [&] { ReadWithPeer(getReply(kManyDevices)); }, 5);
    Bench::Inform("RapidJSON: time per device at 50,000 devices / at 500", peerMany / peerFew / 100);
});
} // namespace
