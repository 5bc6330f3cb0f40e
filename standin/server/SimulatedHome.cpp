/*
 * Answers a small JSON interface over HTTP from lights and scenes held in memory. Serve hands a
 * request to Answer, which splits the target into decoded segments, takes the lock and picks the
 * listing or switching method; the outcome is wrapped by Success or Failure and sent back. Scenes
 * refer to lights by id, and an id with a slash, such as zw:10/1, names an endpoint of the node
 * before the slash. The private methods rely on Answer holding m_mutex and do not lock it
 * themselves.
 */
#include "standin/server/SimulatedHome.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

namespace
{
using Json = nlohmann::ordered_json;
using Response = SimulatedHome::Response;

constexpr std::string_view kApiRoot = "/api/v1/";
constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

Response Success(const Json& result = Json::object())
{
    // With no argument the body is {"result":{}}; a failure puts an "error" entry inside the same
    // "result" object.
    return {kOk, Json{{"result", result}}.dump()};
}

Response Failure(int status, const char* reason)
{
    return {status, Json{{"result", {{"error", reason}}}}.dump()};
}

constexpr int kHexBase = 16;

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        unsigned char byte = text[i];
        // "%20" becomes one space and skips its two digits. A percent sign with fewer than two
        // characters after it stays as it is, and so does one followed by no hex digit, because
        // from_chars then leaves the byte unchanged.
        if (byte == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 1] + 2, byte, kHexBase).ec == std::errc())
            i += 2;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::vector<std::string> SplitPath(const std::string& path)
{
    // Splitting comes before decoding, so an encoded slash stays inside its segment.
    // "scenes/Movie%20night/on" gives "scenes", "Movie night" and "on"; an empty path gives no
    // segments.
    std::vector<std::string> segments;
    std::istringstream stream(path);
    for (std::string segment; std::getline(stream, segment, '/');)
        segments.push_back(PercentDecode(segment));
    return segments;
}

const char* CommandClass(SimulatedHome::Kind kind)
{
    // Describe and SwitchNode both take the name from here, so a light accepts commands under the
    // same key that its listing shows.
    return kind == SimulatedHome::Kind::Dimmer ? "switch_multilevel" : "switch_binary";
}

void Describe(const SimulatedHome::Light& light, bool isEndpoint, Json& device)
{
    Json commandClasses = Json::array({"basic", CommandClass(light.kind)});
    if (light.watts > 0)
    {
        commandClasses.push_back("meter");
        device["meter_supported"] = {{"meter", "electric"}, {"scales", Json::array({"W"})}};
        device["meter"]["W"] = {
            {"alias", "Power"}, {"precision", 1}, {"size", 4}, {"value", light.watts * light.GetFraction()}};
    }
    device[isEndpoint ? "multi_channel_capability" : "node_info"]["cmdclasses"] = commandClasses;
    device["ident"]["name"] = light.name;
    // The level goes out as text, the form in which SwitchNode expects it back.
    device[CommandClass(light.kind)]["value"] = std::to_string(light.level);
}
} // namespace

std::string SimulatedHome::Light::DescribeState() const
{
    // The two ends read as words and a level between them as a percentage, so 45 gives "45%".
    if (level == 0)
        return "off";
    return level == kFullLevel ? "on" : std::to_string(level) + '%';
}

// The home that the stand-in shows: its levels are the scenes' own settings, so they stand as they are.
// NOLINTBEGIN(readability-magic-numbers): the scenes' own settings
SimulatedHome::SimulatedHome()
    : SimulatedHome(
          {
              {"zw:2", "Hall", Kind::Switch},
              {"zw:5", "Living room", Kind::Dimmer},
              {"zw:10", "Kitchen", Kind::Switch, 40},
              {"zw:10/1", "Worktop", Kind::Switch},
              {"zw:10/2", "Dining table", Kind::Dimmer},
          },
          {
              {"Movie night", {{"zw:2", 0}, {"zw:5", 20}, {"zw:10", 0}, {"zw:10/1", 0}, {"zw:10/2", 0}}},
              {kShowcaseScene, {{"zw:2", kFullLevel}, {"zw:5", 45}, {"zw:10/2", 70}}},
              {"Caf\u00e9 corner", {{"zw:10", kFullLevel}, {"zw:10/1", kFullLevel}}},
          })
{
}
// NOLINTEND(readability-magic-numbers)

SimulatedHome::SimulatedHome(std::vector<Light> lights, std::vector<Scene> scenes)
    : m_lights(std::move(lights)), m_scenes(std::move(scenes))
{
}

void SimulatedHome::Serve(const HttpRequest& request, HttpConnection& connection)
{
    // Answer has released the lock by the time the reply is sent, so a slow client does not hold
    // up other requests.
    const Response response = Answer(request);
    connection.Reply(response.status, response.body, "Content-Type: application/json\r\n");
}

Response SimulatedHome::Answer(const HttpRequest& request)
{
    if (!request.target.starts_with(kApiRoot))
        return Failure(kNotFound, "No such interface.");
    const std::vector<std::string> path = SplitPath(request.target.substr(kApiRoot.size()));

    const std::scoped_lock lock(m_mutex);
    if (request.method == "GET")
    {
        if (path.empty())
            return Success();
        if (path.size() == 1 && path[0] == "nodes")
            return ListNodes();
        if (path.size() == 1 && path[0] == "scenes")
            return ListScenes();
    }
    else if (request.method == "PATCH" && (path.size() == 2 || path.size() == 3))
    {
        // An endpoint's id holds a slash and so arrives as two segments: "nodes/zw:10/1" is joined
        // again to "zw:10/1", while "nodes/zw:10" addresses the node itself.
        if (path[0] == "nodes")
            return SwitchNode(path.size() == 2 ? path[1] : path[1] + '/' + path[2], request.body);
        if (path[0] == "scenes" && path.size() == 3 && (path[2] == "on" || path[2] == "off"))
            return SwitchScene(path[1], path[2] == "on");
    }
    return Failure(kNotFound, "No such request.");
}

std::vector<SimulatedHome::Light> SimulatedHome::GetLights() const
{
    // The copy is made under the lock, so the caller gets one consistent state that later requests
    // do not change.
    const std::scoped_lock lock(m_mutex);
    return m_lights;
}

Response SimulatedHome::ListNodes() const
{
    Json nodes = Json::object();
    for (const Light& light : m_lights)
    {
        const std::size_t slash = light.id.find('/');
        const bool isEndpoint = slash != std::string::npos;
        // A node and its endpoints share one entry, created by whichever comes first. "zw:10"
        // fills the entry itself, and "zw:10/1" fills the object "1" inside it.
        Json& node = nodes[light.id.substr(0, slash)];
        Describe(light, isEndpoint, isEndpoint ? node[light.id.substr(slash + 1)] : node);
    }
    return Success(nodes);
}

Response SimulatedHome::ListScenes() const
{
    Json scenes = Json::object();
    for (const Scene& scene : m_scenes)
        scenes[scene.name] = {{"on", scene.on}, {"levels", scene.levels}};
    return Success(scenes);
}

Response SimulatedHome::SwitchNode(const std::string& id, const std::string& body)
{
    Light* const light = FindLight(id);
    if (!light)
        return Failure(kNotFound, "No such node.");

    try
    {
        // A dimmer takes {"switch_multilevel":{"value":"45"}}. Malformed JSON, another command
        // class, a value that is not a string and text that is no number all throw, and since the
        // level is assigned only afterwards, a refused command changes nothing.
        const int level = std::stoi(Json::parse(body).at(CommandClass(light->kind)).at("value").get<std::string>());
        light->level = std::clamp(level, 0, kFullLevel);
        return Success();
    }
    catch (const std::exception&)
    {
        return Failure(kBadRequest, "The node does not take this command.");
    }
}

Response SimulatedHome::SwitchScene(const std::string& name, bool on)
{
    const auto scene = std::ranges::find(m_scenes, name, &Scene::name);
    if (scene == m_scenes.end())
        return Failure(kNotFound, "No such scene.");

    scene->on = on;
    for (const auto& [id, level] : scene->levels)
    {
        // Ids without a light are passed over. Switching a scene off sets its lights to 0 and does
        // not bring back their earlier levels: a light set to 45 by the scene goes to 0.
        if (Light* const light = FindLight(id))
            light->level = on ? level : 0;
    }
    return Success();
}

SimulatedHome::Light* SimulatedHome::FindLight(const std::string& id)
{
    // The result points into m_lights, so it is to be used only under the lock and while the
    // vector keeps its elements in place.
    const auto light = std::ranges::find(m_lights, id, &Light::id);
    return light == m_lights.end() ? nullptr : &*light;
}
