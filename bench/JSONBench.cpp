#include "bench/Bench.h"
#include "core/formats/CParseJSON.h"

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include <map>
#include <string>
#include <string_view>

namespace
{
constexpr int kDeviceCount = 5000;

// The bench's own device list has short texts; a server's names and locations are as long as its users write them.
enum class Shape
{
    ShortTexts,
    LongTexts,
};

constexpr std::size_t kLongNameLength = 120;
constexpr std::size_t kLongLocationLength = 200;

// Padded with words to `length` characters.
std::string Lengthen(std::string text, std::size_t length)
{
    static constexpr std::string_view kWords = " by the window next to the tall bookshelf, above the reading chair";
    while (text.size() < length)
        text += kWords.substr(0, length - text.size());
    return text;
}

std::string MakeReply(int deviceCount, Shape shape = Shape::ShortTexts)
{
    nlohmann::json devices;
    for (int id = 1; id <= deviceCount; ++id)
    {
        std::string name = "Lamp \"" + std::to_string(id) + "\" in the hall";
        std::string location = "Room " + std::to_string(id % 40);
        if (shape == Shape::LongTexts)
        {
            // Each its own, as a server's users describe each light.
            name = Lengthen(std::move(name), kLongNameLength);
            location = Lengthen(location + ", light " + std::to_string(id), kLongLocationLength);
        }
        devices[std::to_string(id)] = {
            {"name", name},
            {"location", location},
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
    Bench::Report("Read a 5,000-device reply into UTF-16 texts / RapidJSON, into UTF-16 texts", ours / peer, 1.5);

    const std::string longReply = MakeReply(kDeviceCount, Shape::LongTexts);
    const auto [oursLong, peerLong] =
        Bench::TimeInTurns([&] { ReadReply(longReply); }, [&] { ReadWithPeer(longReply); });
    Bench::Report("Read it, names of 120 and locations of 200 characters / RapidJSON, into UTF-16 texts",
                  oursLong / peerLong, 1.5);

    const auto [againstUTF8, peerInUTF8] =
        Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { ReadWithPeerInUTF8(reply); });
    Bench::Inform("Read the first / RapidJSON, into UTF-8 texts", againstUTF8 / peerInUTF8);
    const auto [againstNlohmann, nlohmann] =
        Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { Bench::Keep(nlohmann::json::parse(reply)); });
    Bench::Inform("Read the first / nlohmann-json", againstNlohmann / nlohmann);

    constexpr int kFewDevices = 500;
    constexpr int kManyDevices = 100 * kFewDevices;
    std::map<int, std::string> replies;
    const auto getReply = [&](int devices) -> const std::string& {
        auto sized = replies.find(devices);
        if (sized == replies.end())
            sized = replies.emplace(devices, MakeReply(devices)).first;
        return sized->second;
    };
    const Bench::Growth growth = Bench::ReportGrowth("Read a reply, a device", kFewDevices, [&](int devices) {
        return Bench::Time([&] { ReadReply(getReply(devices)); }, 1);
    });
    // A linear cost per device stays the same, the caches allowing. How far the caches and the heap allow shows in
    // the peer's figure.
    Bench::Report("Read a reply: time per device at 50,000 devices / at 500", growth.growth, 1.25);
    const auto [peerMany, peerFew] =
        Bench::TimeInTurns([&] { ReadWithPeer(getReply(kManyDevices)); }, [&] { ReadWithPeer(getReply(kFewDevices)); });
    Bench::Inform("RapidJSON: time per device at 50,000 devices / at 500", peerMany / peerFew / 100);
});
} // namespace
