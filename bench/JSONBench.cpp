#include "bench/Bench.h"
#include "core/formats/CParseJSON.h"

#include <nlohmann/json.hpp>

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

// From the reply's bytes, as the peer starts, to the freed tree.
void ReadReply(const std::string& reply)
{
    ZoString text;
    text.SetFromUTF8(reply);
    CParseJSON json;
    int position = 0;
    CParseJSON::ParseObject(text, position, json.GetRoot());
    Bench::Keep(json);
}

// Each pair is timed in turns, so that the load of other work on the machine falls on both sides alike.
const Bench kJSON("json", [] {
    const std::string reply = MakeReply(kDeviceCount);
    const auto [ours, peer] =
        Bench::TimeInTurns([&] { ReadReply(reply); }, [&] { Bench::Keep(nlohmann::json::parse(reply)); });
    Bench::Report("Parse a 5,000-device reply / nlohmann-json", ours / peer, 1.0);

    const std::string longReply = MakeReply(10 * kDeviceCount);
    const auto [longer, once] = Bench::TimeInTurns([&] { ReadReply(longReply); }, [&] { ReadReply(reply); });
    Bench::Report("Parse ten times the text / once", longer / once, 12);
});
} // namespace
