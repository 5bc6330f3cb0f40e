// The built DLL in the stand-in's list, against a real socket.

#include "core/system/ZoTimer.h"
#include "plugin/LightingSettings.h"
#include "standin/app/HostedPlugin.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace
{
constexpr ZoSize kScreen{800, 600};
// These positions hold while the two entries are not hidden; the scenes then start at 2, and with
// both hidden at 0.
constexpr int kAllOn = 0;
constexpr int kAllOff = 1;

class LightingTest : public testing::Test
{
protected:
    LightingTest() { SetLastSelectedServer(m_home.GetUrl().c_str()); }

    // Discards the requests made for the list, so that a test sees just those that its own actions
    // cause.
    void Show()
    {
        m_plugin.Show(kScreen);
        m_home.TakeRequests();
    }

    RecordedHome m_home;
    HostedPlugin m_plugin;
};
} // namespace

TEST_F(LightingTest, ListsAllOnAllOffAndTheScenes)
{
    m_plugin.Show(kScreen);
    // A second Show with another size must not ask the server again: the requests below are one
    // probe, one device list and one scene list.
    m_plugin.Show({640, 480});

    EXPECT_THAT(m_plugin.GetEntries(),
                ElementsAre(HostEntry{L"Turn all lights on", L"Turns every light connected to the system on."},
                            HostEntry{L"Turn all lights off", L"Turns every light connected to the system off."},
                            HostEntry{L"Movie night", L"Turn on Movie night"},
                            HostEntry{L"Dinner / guests", L"Turn on Dinner / guests"},
                            HostEntry{L"Caf\u00e9 corner", L"Turn on Caf\u00e9 corner"}));
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("GET /api/v1/", "GET /api/v1/nodes", "GET /api/v1/scenes"));
}

TEST_F(LightingTest, SwitchesEveryDeviceAndRetriesTheDimmers)
{
    Show();

    EXPECT_TRUE(m_plugin.Activate(kAllOn));
    // One probe, then the binary switch for five devices; zw:5 and zw:10/2 get a multilevel
    // request as well, which makes eight. The order is left open.
    EXPECT_THAT(m_home.TakeRequests(),
                UnorderedElementsAre("GET /api/v1/", R"(PATCH /api/v1/nodes/zw:2 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:5 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:5 {"switch_multilevel":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:10 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:10/1 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:10/2 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:10/2 {"switch_multilevel":{"value":"99"}})"));
    EXPECT_THAT(m_home.GetServer().GetRequests().back().GetHeader("Content-Type"), testing::HasSubstr("json"));
    EXPECT_THAT(m_home.GetLevels(), Each(99));

    EXPECT_TRUE(m_plugin.Activate(kAllOff));
    EXPECT_THAT(m_home.GetLevels(), Each(0));
}

TEST_F(LightingTest, ADeviceWithOnlyAMeterIsTriedBothWays)
{
    // The first queued reply answers the probe and the second the device list, so their order
    // matters. The scene list then comes from the home as usual.
    m_home.GetServer().Enqueue(TestHttpServer::Reply(200));
    m_home.GetServer().Enqueue(TestHttpServer::Reply(200, R"({"result": {"zw:30": {
        "node_info": {"cmdclasses": ["meter"]},
        "meter_supported": {"meter": "electric", "scales": ["W"]},
        "meter": {"W": {"precision": 1, "size": 4, "value": 12.5, "alias": "Power"}},
        "1": {"multi_channel_capability": {"cmdclasses": ["meter"]}}}}})"));
    Show();

    EXPECT_TRUE(m_plugin.Activate(kAllOn));
    // Neither the device nor its channel 1 names a switch class, so both kinds of switch are tried
    // on both: four requests after the probe.
    EXPECT_THAT(m_home.TakeRequests(),
                UnorderedElementsAre("GET /api/v1/", R"(PATCH /api/v1/nodes/zw:30 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:30 {"switch_multilevel":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:30/1 {"switch_binary":{"value":"99"}})",
                                     R"(PATCH /api/v1/nodes/zw:30/1 {"switch_multilevel":{"value":"99"}})"));
}

TEST_F(LightingTest, ASceneEntrySwitchesOnAndThenOff)
{
    Show();

    m_plugin.Activate(3);
    EXPECT_EQ(m_plugin.GetEntries()[3].description, L"Turn off Dinner / guests");
    EXPECT_THAT(m_home.GetLevels(), ElementsAre(99, 45, 0, 0, 70));
    // Switching another scene on in between does not turn entry 3 back, so its next activation
    // sends off.
    m_plugin.Activate(4);
    m_plugin.Activate(3);
    EXPECT_EQ(m_plugin.GetEntries()[3].description, L"Turn on Dinner / guests");
    // The two lights at 99 are those that the second scene raised; switching the first scene off
    // leaves them alone.
    EXPECT_THAT(m_home.GetLevels(), ElementsAre(0, 0, 99, 99, 0));

    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("PATCH /api/v1/scenes/Dinner%20%2F%20guests/on",
                                                   "PATCH /api/v1/scenes/Caf%C3%A9%20corner/on",
                                                   "PATCH /api/v1/scenes/Dinner%20%2F%20guests/off"));
}

TEST_F(LightingTest, TheEntriesKeepTheirMeaningUntilTheNextRebuild)
{
    SetHideAllOnAndOff(true);
    Show();
    EXPECT_THAT(m_plugin.GetEntries(), SizeIs(3));

    SetHideAllOnAndOff(false);
    // The setting changes and Update runs, but the host does not rebuild its list. Index 0 must go
    // on meaning the first scene; read by the new setting it would switch all lights on.
    m_plugin.GetPlugin().Update();
    m_plugin.Activate(0);
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("PATCH /api/v1/scenes/Movie%20night/on"));
}

TEST_F(LightingTest, ASceneEntryFlipsAlsoWhenTheServerRefuses)
{
    Show();
    // Queued after Show, so that the refusal meets the scene request and not the loading of the
    // list.
    m_home.GetServer().Enqueue(TestHttpServer::Reply(500));

    EXPECT_TRUE(m_plugin.Activate(2));
    EXPECT_EQ(m_plugin.GetEntries()[2].description, L"Turn off Movie night");
}

TEST(Lighting, AnEntrySwitchesOnlyTheSceneThatItShows)
{
    // An empty name, a name with a null character inside and a usable one. The length of 9 is
    // given because a string made from the literal alone would end at the null, after three
    // characters.
    RecordedHome home({{"7", "Lamp"}}, {{"", {}}, {std::string("nul\0after", 9), {}}, {"Read", {}}});
    SetLastSelectedServer(home.GetUrl().c_str());
    HostedPlugin plugin;
    SetHideAllOnAndOff(true);
    plugin.Show(kScreen);

    EXPECT_THAT(plugin.GetEntries(), ElementsAre(HostEntry{L"Read", L"Turn on Read"}));
    EXPECT_TRUE(TestHost::HasLogged(L"AmbrelAPI::LoadNodesAndScenes", LR"("nul\u0000after")"));
    home.TakeRequests();
    plugin.Activate(0);
    EXPECT_THAT(home.TakeRequests(), ElementsAre("PATCH /api/v1/scenes/Read/on"));
}

TEST(Lighting, AFaultyServerCostsOneProbeAndLeavesTheTwoEntries)
{
    // Far above the probe's half second, and far below the ten seconds of any other request.
    constexpr double kPatienceMs = 5000;
    // Four ways to fail the probe: no answer, a body that stops after 1 of its 9 promised bytes,
    // an error status, and bytes that are not HTTP.
    const std::pair<const char*, TestHttpServer::Response> faults[] = {
        {"stalls", TestHttpServer::SendAndStall()},
        {"stalls in the body", TestHttpServer::SendAndStall("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n{")},
        {"fails", TestHttpServer::Reply(500, "<html>")},
        {"speaks no HTTP", TestHttpServer::SendAndClose("\x01\x02 garbage\r\n\r\n")},
    };
    for (const auto& [fault, response] : faults)
    {
        SCOPED_TRACE(fault);
        // A new server and a new plug-in for each fault, so that the back-off from one round
        // cannot hide the probe of the next.
        TestHttpServer server(response);
        SetLastSelectedServer(server.GetUrl().c_str());
        HostedPlugin plugin;

        const ZoTimer timer;
        plugin.Show(kScreen);
        EXPECT_TRUE(plugin.Activate(kAllOn));
        EXPECT_LT(timer.GetElapsedMs(), kPatienceMs);
        EXPECT_THAT(plugin.GetEntries(), SizeIs(2));
        // Show and Activate together send one request: after the failed probe, Activate does not
        // ask again, yet it still returns true.
        EXPECT_THAT(server.GetRequests(), SizeIs(1));
    }
}

TEST(Lighting, ADeviceListThatStallsHoldsTheHostForItsTimeLimitAtMost)
{
    constexpr double kListLimitMs = 10'000;
    constexpr double kMarginMs = 3000;
    TestHttpServer server(TestHttpServer::SendAndStall());
    // Lets the probe succeed, so that the stall falls on the device list with its longer limit.
    server.Enqueue(TestHttpServer::Reply(200));
    SetLastSelectedServer(server.GetUrl().c_str());
    HostedPlugin plugin;

    const ZoTimer timer;
    plugin.Show(kScreen);
    // Between 7 and 13 seconds. The lower bound shows that the list's own limit ended the wait and
    // not the probe's much shorter one.
    EXPECT_GE(timer.GetElapsedMs(), kListLimitMs - kMarginMs);
    EXPECT_LT(timer.GetElapsedMs(), kListLimitMs + kMarginMs);
    EXPECT_THAT(plugin.GetEntries(), SizeIs(2));

    EXPECT_TRUE(plugin.Activate(kAllOn));
    // The probe and the device list. The scenes are not asked for after the stall, and Activate
    // adds nothing.
    EXPECT_THAT(server.GetRequests(), SizeIs(2)) << "the back-off asks nothing";
}

TEST(Lighting, SurvivesAServerThatIsDownOrListsGarbage)
{
    // An array opened 100,000 levels deep and not closed, so the parser has to give up on it
    // without running out of stack.
    TestHttpServer garbage(TestHttpServer::Reply(200, R"({"result":)" + std::string(100'000, '[')));
    for (const std::wstring& url : {TestHttpServer::GetRefusedUrl(), garbage.GetUrl()})
    {
        SetLastSelectedServer(url.c_str());
        HostedPlugin plugin;
        plugin.Show(kScreen);
        // Activate reports success even when no device could be reached or listed.
        EXPECT_TRUE(plugin.Activate(kAllOff));
        EXPECT_THAT(plugin.GetEntries(), SizeIs(2));
    }
}
