// What a server that means harm can do to the client: within the time limit of each request, and within a small
// multiple of the content that the loader keeps in memory, every request fails and says so in the log.

#include "core/system/ZoTimer.h"
#include "plugin/LightingSettings.h"
#include "plugin/ambrel/AmbrelAPI.h"
#include "standin/app/HostedPlugin.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestHttpServer.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <string>

#include <psapi.h>

namespace
{
constexpr std::int64_t kMegabyte = 1 << 20;
constexpr int kProbeLimitMs = 500;
constexpr int kRequestLimitMs = 10'000;
// Beyond its time limit, a request may take this long to give up, or to read what it has.
constexpr double kSlackMs = 2'000;
constexpr double kReadingSlackMs = 10'000;
// Small multiples of the most that the loader keeps, 64 MB: a reply that is read takes more, for its text and its
// tree of values.
constexpr std::int64_t kMostExtraMemory = 256 * kMegabyte;
constexpr std::int64_t kMostExtraMemoryForReading = 512 * kMegabyte;

std::int64_t GetPeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<std::int64_t>(counters.PeakWorkingSetSize);
}

struct Road
{
    const char* name;
    int limitMs;
    // Queues what comes before the hostile reply, and makes the request that gets it.
    std::function<bool(TestHttpServer&, AmbrelAPI&)> request;
};

const Road kRoads[] = {
    {"the API root", kProbeLimitMs, [](TestHttpServer&, AmbrelAPI& client) { return client.Connect(); }},
    {"the device list", kProbeLimitMs + kRequestLimitMs,
     [](TestHttpServer& server, AmbrelAPI& client) {
         server.Enqueue(TestHttpServer::Reply(200, "{}"));
         return client.Connect();
     }},
    {"a scene's PATCH", kRequestLimitMs,
     [](TestHttpServer&, AmbrelAPI& client) { return client.SetScene(L"Movie night", AmbrelAPI::Mode::On); }},
};

enum class Outcome
{
    // The request fails, and says why in the log.
    Fails,
    // The reply reads as far as the JSON reader's limit, which says so in the log.
    ReadInPart,
};

// Who says in the log how the request ended. A reply that is read in part may still be too long for the probe's
// short limit on a busy machine; the probe then ends at its limit, and the request says so instead of the reader.
std::wstring ExpectedLogSource(Outcome outcome, const Road& road, const TestHost::LogLine& last, double elapsedMs)
{
    if (outcome == Outcome::Fails)
        return L"AmbrelAPI::Request";
    const bool endedAtProbeLimit =
        road.limitMs == kProbeLimitMs && elapsedMs >= road.limitMs && last.source == L"AmbrelAPI::Request";
    return endedAtProbeLimit ? L"AmbrelAPI::Request" : L"CParseJSON::ParseObject";
}

// Sends the reply on every road and checks what it cost.
void Withstand(const char* what, const TestHttpServer::Response& hostile, Outcome outcome = Outcome::Fails)
{
    const std::int64_t baseline = GetPeakWorkingSet();
    for (const Road& road : kRoads)
    {
        TestHttpServer server(hostile);
        AmbrelAPI client(server.GetUrl().c_str());
        const std::size_t logged = TestHost::GetLog().size();

        const ZoTimer timer;
        const bool succeeded = road.request(server, client);
        EXPECT_TRUE(outcome == Outcome::ReadInPart || !succeeded) << what << " for " << road.name;
        const double elapsedMs = timer.GetElapsedMs();
        const std::int64_t extraMemory = GetPeakWorkingSet() - baseline;
        std::printf("%s for %s: %.0f ms, peak working set %lld MB above the start\n", what, road.name, elapsedMs,
                    static_cast<long long>(extraMemory / kMegabyte));

        const bool fails = outcome == Outcome::Fails;
        EXPECT_LT(elapsedMs, road.limitMs + (fails ? kSlackMs : kReadingSlackMs)) << what << " for " << road.name;
        EXPECT_LT(extraMemory, fails ? kMostExtraMemory : kMostExtraMemoryForReading) << what << " for " << road.name;
        const std::vector<TestHost::LogLine> log = TestHost::GetLog();
        EXPECT_GT(log.size(), logged) << what << " for " << road.name;
        EXPECT_EQ(log.back().source, ExpectedLogSource(outcome, road, log.back(), elapsedMs))
            << what << " for " << road.name;
    }
}

std::int64_t GetWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<std::int64_t>(counters.WorkingSetSize);
}

// The time that a step took, and the most memory that it held above what the process held when it began: the peak
// stands for the step alone as long as nothing before it held more.
class Cost
{
public:
    [[nodiscard]] double GetElapsedMs() const { return m_timer.GetElapsedMs(); }
    [[nodiscard]] std::int64_t GetExtraMemory() const { return GetPeakWorkingSet() - m_start; }

    void Print(const std::string& what) const
    {
        std::printf("%s: %.0f ms, peak working set %lld MB above the start\n", what.c_str(), GetElapsedMs(),
                    static_cast<long long>(GetExtraMemory() / kMegabyte));
    }

private:
    std::int64_t m_start = GetWorkingSet();
    ZoTimer m_timer;
};

// What is done with a scene name far beyond the bound. Each is measured in a process of its own.
enum class SceneStep
{
    Switch,
    List,
};

std::string MakeFiftyMegabyteName()
{
    return std::string(50 * kMegabyte, 'a');
}

std::string MakeTwentyMillionAccents()
{
    std::string name;
    name.reserve(40'000'000);
    for (int count = 0; count < 20'000'000; ++count)
        name += "\xC3\xA9";
    return name;
}

// Such a name is neither sent by the client nor listed by the plug-in, and costs no more than the reading of the reply
// that lists it. Nothing that the test makes before the step holds more than the name and that reply.
void RefuseScene(const std::string& what, const std::string& utf8Name, SceneStep step)
{
    TestHttpServer server;
    if (step == SceneStep::Switch)
    {
        AmbrelAPI client(server.GetUrl().c_str());
        ZoString name;
        name.SetFromUTF8(utf8Name);
        const Cost switching;
        EXPECT_FALSE(client.SetScene(name, AmbrelAPI::Mode::On));
        switching.Print("Switching " + what);
        EXPECT_THAT(server.GetRequests(), testing::IsEmpty());
        EXPECT_LT(switching.GetElapsedMs(), kSlackMs);
        EXPECT_LT(switching.GetExtraMemory(), kMostExtraMemory);
        return;
    }

    const std::string head = R"({"result": {")";
    const std::string tail = R"(": {}}})";
    std::string scenes;
    scenes.reserve(head.size() + utf8Name.size() + tail.size());
    scenes.append(head).append(utf8Name).append(tail);
    server.Enqueue(TestHttpServer::Reply(200, "{}"));
    server.Enqueue(TestHttpServer::Reply(200, R"({"result": {"1": {"protocol": {"generic_type": "switch"}}}})"));
    server.Enqueue(TestHttpServer::Reply(200, std::move(scenes)));
    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;
    const Cost listing;
    plugin.Show({800, 600});
    listing.Print("Listing " + what);
    EXPECT_THAT(plugin.GetEntries(), testing::SizeIs(2));
    EXPECT_TRUE(TestHost::HasLogged(L"AmbrelAPI::LoadNodesAndScenes", L"characters)"));
    EXPECT_LT(listing.GetElapsedMs(), kRequestLimitMs + kReadingSlackMs);
    EXPECT_LT(listing.GetExtraMemory(), kMostExtraMemoryForReading);
}
} // namespace

TEST(AmbrelHostileServer, AFiftyMegabyteSceneNameIsNotSent)
{
    RefuseScene("a 50 MB scene name", MakeFiftyMegabyteName(), SceneStep::Switch);
}

TEST(AmbrelHostileServer, AFiftyMegabyteSceneNameIsNotListed)
{
    RefuseScene("a 50 MB scene name", MakeFiftyMegabyteName(), SceneStep::List);
}

TEST(AmbrelHostileServer, TwentyMillionAccentsInASceneNameAreNotSent)
{
    RefuseScene("a scene name of 20 million accents", MakeTwentyMillionAccents(), SceneStep::Switch);
}

TEST(AmbrelHostileServer, TwentyMillionAccentsInASceneNameAreNotListed)
{
    RefuseScene("a scene name of 20 million accents", MakeTwentyMillionAccents(), SceneStep::List);
}

TEST(AmbrelHostileServer, ADeviceWithCountlessMetersIsReadInProportion)
{
#ifndef NDEBUG
    GTEST_SKIP() << "The checked build's guarded heap, and Wine's heap checks with it, make the meters' million small "
                    "blocks take minutes, so the time would say nothing here; the device's own tests read an index";
#endif
    constexpr int kMeters = 150'000;
    std::string scales;
    std::string meters;
    for (int index = 0; index < kMeters; ++index)
    {
        const std::string name = '"' + std::to_string(index) + '"';
        scales += (index == 0 ? "" : ",") + name;
        meters += (index == 0 ? "" : ",") + name + R"(: {"size": 4, "value": 1.5})";
    }
    const std::string head = R"({"result": {"zw:1": {"node_info": {"cmdclasses": ["meter"]}, "meter_supported": )";
    TestHttpServer server;
    server.Enqueue(TestHttpServer::Reply(200, "{}"));
    server.Enqueue(
        TestHttpServer::Reply(200, head + R"({"scales": [)" + scales + R"(]}, "meter": {)" + meters + "}}}}"));
    AmbrelAPI client(server.GetUrl().c_str());

    const Cost listing;
    ASSERT_TRUE(client.Connect());
    listing.Print("Listing a device with 150,000 meters");
    EXPECT_EQ(client.CopyDevice(L"/zw:1")->GetMeters().GetCount(), kMeters);
    EXPECT_LT(listing.GetElapsedMs(), kReadingSlackMs);
    EXPECT_LT(listing.GetExtraMemory(), kMostExtraMemoryForReading);

    // Every device is copied before it is switched, meters and all.
    server.SetStandingResponse(TestHttpServer::Reply(200));
    const ZoTimer switching;
    EXPECT_TRUE(client.SetAllLights(AmbrelAPI::Mode::On));
    std::printf("Switching a device with 150,000 meters: %.0f ms\n", switching.GetElapsedMs());
    EXPECT_LT(switching.GetElapsedMs(), kRequestLimitMs);
}

TEST(AmbrelHostileServer, AGzipBombFailsTheRequest)
{
    Withstand("2 GB of zeros in 2 MB of gzip", TestHttpServer::GzipBomb(std::int64_t{2048} * kMegabyte));
}

TEST(AmbrelHostileServer, AChunkedReplyWithoutEndFailsTheRequest)
{
    Withstand("a chunked reply without end", TestHttpServer::EndlessChunks(std::int64_t{1024} * kMegabyte));
}

TEST(AmbrelHostileServer, AStalledReplyFailsAtTheTimeLimit)
{
    Withstand("a reply that stalls", TestHttpServer::SendAndStall("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{"));
}

TEST(AmbrelHostileServer, AReplyOfCountlessTinyValuesIsReadInPart)
{
#ifndef NDEBUG
    GTEST_SKIP()
        << "The checked build's guarded heap, and Wine's heap checks with it, make a million small blocks take "
           "minutes and pages of their own, so neither time nor memory would say anything here";
#endif
    std::string body = R"({"result": {"1": [)";
    for (std::int64_t count = 0; count < 30 * kMegabyte; ++count)
        body += "0,";
    Withstand("60 MB of tiny values", TestHttpServer::Reply(200, body + "0]}}"), Outcome::ReadInPart);
}
