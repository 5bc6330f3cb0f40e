#pragma once

#include "standin/server/SimulatedHome.h"
#include "tests/support/TestHttpServer.h"

#include <string>
#include <vector>

// A simulated home behind a server that records what it receives.
class RecordedHome
{
public:
    RecordedHome() = default;
    RecordedHome(std::vector<SimulatedHome::Light> lights, std::vector<SimulatedHome::Scene> scenes)
        : m_home(std::move(lights), std::move(scenes))
    {
    }

    TestHttpServer& GetServer() { return m_server; }
    std::wstring GetUrl() const { return m_server.GetUrl(); }

    std::vector<int> GetLevels() const
    {
        std::vector<int> levels;
        for (const SimulatedHome::Light& light : m_home.GetLights())
            levels.push_back(light.level);
        return levels;
    }

    // The requests since the last call, each as "METHOD target" and, if it has one, a blank and its body.
    std::vector<std::string> TakeRequests()
    {
        std::vector<std::string> lines;
        for (const std::vector<HttpRequest> requests = m_server.GetRequests(); m_taken < requests.size(); ++m_taken)
        {
            const HttpRequest& request = requests[m_taken];
            lines.push_back(request.method + ' ' + request.target + (request.body.empty() ? "" : ' ' + request.body));
        }
        return lines;
    }

private:
    SimulatedHome m_home;
    TestHttpServer m_server{std::bind_front(&SimulatedHome::Serve, &m_home)};
    std::size_t m_taken = 0;
};
