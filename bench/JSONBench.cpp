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
double TimeReader(const std::string& reply)
{
    return Bench::Time([&] {
        ZoString text;
        text.SetFromUTF8(reply);
        CParseJSON json;
        int position = 0;
        CParseJSON::ParseObject(text, position, json.GetRoot());
        Bench::Keep(json);
    });
}

const Bench kJSON("json", [] {
    const std::string reply = MakeReply(kDeviceCount);
    const double ours = TimeReader(reply);
    const double peer = Bench::Time([&] { Bench::Keep(nlohmann::json::parse(reply)); });
    Bench::Report("Parse a 5,000-device reply / nlohmann-json", ours / peer, 1.0);
    Bench::Report("Parse ten times the text / once", TimeReader(MakeReply(10 * kDeviceCount)) / ours, 12);
});
} // namespace
