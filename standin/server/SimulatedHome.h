#pragma once

#include "standin/server/HttpConnection.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// The devices and scenes behind the simulated Ambrel server, and the REST interface through which they are read and
// switched. Texts are UTF-8. Safe for use from several threads.
class SimulatedHome
{
public:
    static constexpr int kFullLevel = 99;
    // One of the default flat's scenes.
    static constexpr const char* kShowcaseScene = "Dinner / guests";

    enum class Kind
    {
        Switch,
        Dimmer, // Refuses the binary request.
    };

    struct Light
    {
        std::string id; // A node, or a node, a slash and one of its endpoints.
        std::string name;
        Kind kind = Kind::Switch;
        double watts = 0; // Power at the full level; only a light that has some carries a meter.
        int level = 0;

        [[nodiscard]] double GetFraction() const { return static_cast<double>(level) / kFullLevel; }
        // "off", "on", or a dimmed level in percent.
        [[nodiscard]] std::string DescribeState() const;

        bool operator==(const Light&) const = default;
    };

    struct Scene
    {
        std::string name;
        std::map<std::string, int> levels; // By light id.
        bool on = false;
    };

    struct Response
    {
        int status;
        std::string body;
    };

    // A small flat with one device of each kind.
    SimulatedHome();
    SimulatedHome(std::vector<Light> lights, std::vector<Scene> scenes);

    void Serve(const HttpRequest& request, HttpConnection& connection);

    std::vector<Light> GetLights() const;

private:
    Response Answer(const HttpRequest& request);
    Response ListNodes() const;
    Response ListScenes() const;
    Response SwitchNode(const std::string& id, const std::string& body);
    Response SwitchScene(const std::string& name, bool on);
    Light* FindLight(const std::string& id);

    mutable std::mutex m_mutex;
    std::vector<Light> m_lights;
    std::vector<Scene> m_scenes;
};
