/*
 * Drives AmbrelAPI over loopback HTTP against a simulated home and checks the address it stores,
 * the lists it loads, the commands it sends and what it reports when something fails. Queued
 * replies are used up first, one for each request, and after them the simulated home or a standing
 * response answers. A test that scripts the lists must therefore queue them in the order in which
 * the client asks: probe, nodes, scenes. TakeRequests returns what came since its last call, so
 * several tests call it once just to drop the requests of connecting. TestHost supplies the host's
 * side: settings, log, busy texts and message boxes.
 */
#include "plugin/ambrel/AmbrelAPI.h"

#include "core/host/HostSettings.h"
#include "core/text/ZoTextEncoding.h"
#include "plugin/LightingSettings.h"
#include "standin/server/SimulatedServer.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/RepeatedText.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace
{
class AmbrelAPITest : public testing::Test
{
protected:
    // Lets the probe succeed and gives the device list these members.
    void ScriptNodes(const std::string& nodes)
    {
        // Connecting probes the server before it asks for the nodes. Without this reply the probe
        // would use up the list below.
        Script(200, "");
        Script(200, R"({"result": {)" + nodes + "}}");
    }

    void Script(int status, std::string body)
    {
        m_home.GetServer().Enqueue(TestHttpServer::Reply(status, std::move(body)));
    }

    // Declared before the client, whose initialiser asks it for the address. In the other order
    // GetUrl would run on an object not yet constructed.
    RecordedHome m_home;
    AmbrelAPI m_client{m_home.GetUrl().c_str()};
};

// The text of the last line logged, or nothing.
std::wstring LastLogged()
{
    const std::vector<TestHost::LogLine> log = TestHost::GetLog();
    return log.empty() ? std::wstring() : log.back().text;
}

// One member of the node list: a device that is a plain switch. The key goes into the JSON as it
// stands, so a test can pass JSON escapes or raw bytes in it. The comma at the end lets calls be
// joined with +, and the client's reader has to accept the one left before the closing brace.
std::string SwitchNamed(const std::string& key)
{
    return '"' + key + R"(": {"protocol": {"generic_type": "switch"}},)";
}
} // namespace

TEST(AmbrelAPI, NormalisesAndStoresTheAddress)
{
    // Expects that no address is stored yet, so the constructor falls back on the default and that
    // is what the settings then give.
    AmbrelAPI client;
    EXPECT_EQ(GetLastSelectedServer(), L"http://localhost:52125/");

    const std::pair<const wchar_t*, const wchar_t*> steps[] = {
        {L"LocalHost:81", L"http://LocalHost:81/"},
        {L"http://lights///", L"http://lights/"},
        {L"HTTP://LIGHTS", L"http://lights/"},
        {L"", L"http://lights/"},
        {L"lights:81", L"lights:81/"},
    };
    for (const auto& [given, stored] : steps)
    {
        client.SetServer(given);
        EXPECT_EQ(client.GetServer(), stored);
        EXPECT_EQ(GetLastSelectedServer(), stored);
    }
}

TEST(AmbrelAPI, TakesOverTheLegacyAddressUnlessOneIsStored)
{
    const HostSettingsKey lighting = OpenHostSettings(L"Plugins\\Gallerion\\Lighting");
    for (const wchar_t* legacy : {L"http://first", L"http://second"})
    {
        lighting->WriteString(L"Path", legacy);
        // The temporary client does the work in its constructor, and what it stores is what the
        // next round's client finds.
        EXPECT_EQ(AmbrelAPI().GetServer(), L"http://first/");
        // The old value is emptied in both rounds, even when it was not used, so it cannot come
        // back later.
        EXPECT_EQ(GetHostSettingString(lighting, L"Path"), L"");
    }
}

TEST(AmbrelAPI, UsesTheDefaultServerWithoutASettingsStore)
{
    TestHost::Withhold(StandInService::Settings);
    EXPECT_EQ(AmbrelAPI().GetServer(), L"http://localhost:52125/");
}

TEST_F(AmbrelAPITest, LoadsTheListsOnceForEachServerButAlwaysProbes)
{
    const std::optional<ZoStringArray> ids = m_client.GetDeviceIds();
    ASSERT_TRUE(ids);
    // The ids are compared without regard to order. A node's id is a slash and its name, and an
    // endpoint adds a slash and its number, as in /zw:10/1.
    EXPECT_THAT(std::span(*ids), UnorderedElementsAre(L"/zw:2", L"/zw:5", L"/zw:10", L"/zw:10/1", L"/zw:10/2"));
    EXPECT_EQ(m_client.CopyDevice(L"/zw:10")->GetMeters().GetCount(), 1);
    // Taken after CopyDevice, so this also shows that copying a device is answered from the loaded
    // list and sends nothing.
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("GET /api/v1/", "GET /api/v1/nodes", "GET /api/v1/scenes"));
    EXPECT_THAT(TestHost::GetBusyTexts(), Contains(L"Contacting Ambrel Server: " + m_home.GetUrl() + L'/'));

    EXPECT_TRUE(m_client.Connect());
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("GET /api/v1/"));

    // Shares no device or scene with the first home, so anything kept from the old lists would
    // show below.
    RecordedHome other({{"7", "Lamp"}}, {{"Read", {}}});
    m_client.SetServer(other.GetUrl().c_str());
    EXPECT_TRUE(m_client.Connect());
    EXPECT_EQ(m_client.GetSceneNames(), ZoStringArray{L"Read"});
    EXPECT_FALSE(m_client.CopyDevice(L"/zw:2"));
}

TEST_F(AmbrelAPITest, AfterAFailureItAsksNothingUntilTheServerChanges)
{
    // The probe succeeds and the node list fails, which is enough to make the whole connection
    // fail.
    Script(200, "");
    Script(500, "");
    EXPECT_FALSE(m_client.Connect());
    EXPECT_EQ(m_client.GetLastError(), L"Error: No Ambrel servers found.");
    m_home.TakeRequests();

    // The queue is empty by now and the home would answer, so these calls fail only because the
    // client remembers the failure.
    EXPECT_FALSE(m_client.Connect());
    EXPECT_FALSE(m_client.SetAllLights(AmbrelAPI::Mode::On));
    EXPECT_THAT(m_home.TakeRequests(), IsEmpty());

    // Going to another address and back counts as a change of server and ends the remembered
    // failure, so the next Connect asks again.
    m_client.SetServer(L"http://elsewhere");
    m_client.SetServer(m_home.GetUrl().c_str());
    EXPECT_TRUE(m_client.Connect());
}

TEST_F(AmbrelAPITest, WithoutDevicesItIsConnectedAndAsksForNoScenes)
{
    // The node has no "protocol" of its own, only an endpoint, and so yields no device. Switching
    // all lights then has nothing to send and still counts as a success.
    ScriptNodes(R"("3": {"1": {"multi_channel_capability": {"generic_type": "switch"}}})");
    EXPECT_TRUE(m_client.SetAllLights(AmbrelAPI::Mode::On));
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("GET /api/v1/", "GET /api/v1/nodes"));
}

TEST_F(AmbrelAPITest, AFailedSceneListLeavesTheDevices)
{
    ScriptNodes(SwitchNamed("3"));
    Script(500, "");
    EXPECT_TRUE(m_client.Connect());
    EXPECT_TRUE(m_client.CopyDevice(L"/3"));
    EXPECT_TRUE(m_client.GetSceneNames().IsEmpty());
}

TEST_F(AmbrelAPITest, OnlyStatus200SucceedsAndAFailureSaysWhy)
{
    // The 404 shows that text before the JSON object is skipped and the server's own message is
    // preferred to the code. 202 fails although it is a 2xx status. With status 200 the body is
    // not judged, even when it is empty or broken, and the error of the case before must be
    // cleared.
    const struct
    {
        TestHttpServer::Response response;
        const wchar_t* error;
    } cases[] = {
        {TestHttpServer::Reply(404, R"(noise {"result": {"error": "No such scene."}})"), L"No such scene."},
        {TestHttpServer::Reply(500), L"Server error code: 500."},
        {TestHttpServer::Reply(202, "{}"), L"Server error code: 202."},
        {TestHttpServer::Reply(200), L""},
        {TestHttpServer::Reply(200, "{\"a\": [[\xFF"), L""},
    };
    for (const auto& [response, error] : cases)
    {
        m_home.GetServer().Enqueue(response);
        // An empty expected error stands for success, so one column gives both expectations.
        // SetScene sends no probe, so it gets the reply just queued.
        EXPECT_EQ(m_client.SetScene(L"A", AmbrelAPI::Mode::On), *error == L'\0') << error;
        EXPECT_EQ(m_client.GetLastError(), error);
    }

    // With no connection there is neither a status nor a message to quote, which leaves the
    // general text.
    m_client.SetServer(TestHttpServer::GetRefusedUrl().c_str());
    EXPECT_FALSE(m_client.SetScene(L"A", AmbrelAPI::Mode::On));
    EXPECT_EQ(m_client.GetLastError(), L"Unknown error.");
}

TEST_F(AmbrelAPITest, AFailedRequestLogsWhatHappened)
{
    // Promises 10 bytes but sends only the 4 of {"re before the connection closes.
    const std::string cut = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{\"re";
    const std::string error = R"({"result": {"error": "No such scene."}})";
    // In the last case the length 17 is given because a string built from the literal alone would
    // end at the NUL. The object before it takes up offsets 0 to 13, so the NUL is at 14, and two
    // more bytes follow.
    const struct
    {
        TestHttpServer::Response response;
        const wchar_t* reason;
    } cases[] = {
        {TestHttpServer::SendAndClose("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n"),
         L"status 401 Unauthorized"},
        {TestHttpServer::SendAndClose("HTTP/1.1 404 Not Found\r\nContent-Length: " + std::to_string(error.size()) +
                                      "\r\n\r\n" + error),
         L"status 404 Not Found: No such scene."},
        {TestHttpServer::SendAndClose("HTTP/1.1 503\r\nContent-Length: 0\r\n\r\n"), L"status 503"},
        {TestHttpServer::SendAndClose("SSH-2.0\r\n"), L"malformed reply: not HTTP"},
        {TestHttpServer::SendAndClose(cut), L"malformed reply: its body breaks off short of its 10 bytes"},
        {TestHttpServer::Reply(200, "{}", "Content-Encoding: br\r\n"),
         L"undecodable reply: content encoding \"br\" is not supported"},
        {TestHttpServer::Reply(200, std::string("{\"result\": {}}\0{}", 17)),
         L"malformed reply: a NUL byte at offset 14"},
    };
    const ZoString url = m_client.GetServer() + L"api/v1/scenes/A/on";
    for (const auto& [response, reason] : cases)
    {
        m_home.GetServer().Enqueue(response);
        EXPECT_FALSE(m_client.Request(L"scenes/A/on", L"PATCH", nullptr, 5000).Succeeded());
        EXPECT_EQ(LastLogged(), L"PATCH " + url + L" failed: " + reason);
    }

    // The server never completes its reply, so the limit of 300 ends the wait. The expected text
    // stops after the first digit because the time measured may run a little over: 300 and 312
    // both match.
    m_home.GetServer().Enqueue(TestHttpServer::SendAndStall());
    EXPECT_FALSE(m_client.Request(L"", L"GET", nullptr, 300).Succeeded());
    EXPECT_THAT(LastLogged().c_str(),
                StartsWith((L"GET " + m_client.GetServer() + L"api/v1/ failed: timed out after 3").c_str()));

    m_client.SetServer(TestHttpServer::GetRefusedUrl().c_str());
    EXPECT_FALSE(m_client.Request(L"", L"GET", nullptr, 5000).Succeeded());
    EXPECT_EQ(LastLogged(), L"GET " + m_client.GetServer() +
                                L"api/v1/ failed: no connection: refused, unreachable or closed without a reply");
}

TEST_F(AmbrelAPITest, ARawNulFailsTheReplyInsteadOfEndingTheList)
{
    Script(200, "");
    // The NUL stands between two nodes. A reader that took it for the end of the text would list
    // /1 and silently lose /2, so the reply is refused as a whole and not even /1 is there.
    Script(200, std::string(R"({"result": {)") + SwitchNamed("1") + '\0' + SwitchNamed("2") + "}}");
    EXPECT_FALSE(m_client.Connect());
    EXPECT_FALSE(m_client.CopyDevice(L"/1"));
    EXPECT_THAT(LastLogged().c_str(), HasSubstr(L"nodes failed: malformed reply: a NUL byte at offset"));
}

TEST_F(AmbrelAPITest, ASceneListCutShortListsNoScene)
{
    // Read as the last chunk's 0, the size "0x10" would end the list inside a name, which would then read as
    // "Evening \", a scene that the server does not have.
    const std::string first = R"({"result": {"Morning": {}, "Evening \")";
    // Chunk sizes are written in hexadecimal: the first part has 38 characters, so its size line
    // reads 26.
    std::ostringstream reply;
    reply << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
          << std::hex << first.size() << "\r\n"
          << first << "\r\n0x10\r\n"
          << R"(Gold\"": {}}})"
          << "\r\n0\r\n\r\n";
    ScriptNodes(SwitchNamed("3"));
    m_home.GetServer().Enqueue(TestHttpServer::SendAndClose(reply.str()));

    // Only the scene list is lost. Connecting succeeds, the device stays, and even "Morning",
    // which arrived whole, is not offered.
    EXPECT_TRUE(m_client.Connect());
    EXPECT_TRUE(m_client.CopyDevice(L"/3"));
    EXPECT_TRUE(m_client.GetSceneNames().IsEmpty());
    EXPECT_THAT(LastLogged().c_str(), HasSubstr(L"scenes failed: malformed reply: its body breaks off"));
}

TEST_F(AmbrelAPITest, ASceneBeyondUFFFFIsSwitchedByItsOwnName)
{
    ScriptNodes(SwitchNamed("3"));
    // The same character comes once as a JSON surrogate pair and once as raw UTF-8. The bytes need
    // an ordinary literal between the two raw ones, as a raw literal does not process \x escapes.
    Script(200, R"({"result": {"\ud83c\udf89 Party": {}, "Caf)"
                "\xC3\xA9 \xF0\x9F\x8E\x89"
                R"(": {}}})");
    ASSERT_TRUE(m_client.Connect());
    const ZoStringArray names = m_client.GetSceneNames();
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(names[0], L"\U0001F389 Party");
    EXPECT_EQ(names[1], L"Caf\u00E9 \U0001F389");

    m_home.TakeRequests();
    // The simulated home need not know these scenes; what counts is the path. U+1F389 must travel
    // as its four UTF-8 bytes, F0 9F 8E 89, and not as two surrogates encoded one by one.
    m_home.GetServer().SetStandingResponse(TestHttpServer::Reply(200));
    EXPECT_TRUE(m_client.SetScene(names[0], AmbrelAPI::Mode::On));
    EXPECT_TRUE(m_client.SetScene(names[1], AmbrelAPI::Mode::Off));
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("PATCH /api/v1/scenes/%F0%9F%8E%89%20Party/on",
                                                   "PATCH /api/v1/scenes/Caf%C3%A9%20%F0%9F%8E%89/off"));
}

TEST_F(AmbrelAPITest, TheReplyCarriesTheStatusAndTheObject)
{
    Script(404, R"(noise {"result": {"error": "No such scene."}})");
    const AmbrelAPI::Reply reply = m_client.Request(L"scenes/A/on", L"PATCH", nullptr, 5000);
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.json.FindNode(L"result")->GetChildValue(L"error"), L"No such scene.");

    m_client.SetServer(TestHttpServer::GetRefusedUrl().c_str());
    const AmbrelAPI::Reply none = m_client.Request(L"", L"GET", nullptr, 5000);
    // Status 0 means that no reply came. The reply's JSON can still be searched then and simply
    // finds nothing.
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.json.FindNode(L"result"), nullptr);
}

TEST_F(AmbrelAPITest, PostAndPutWithoutABodyOnlyAsk)
{
    // Whether a body is passed decides the method: POST and PUT go out as GET when the pointer is
    // null. Slashes at the start of the path are dropped, so //a does not double the one after v1.
    const ZoString body = L"{}";
    m_client.Request(L"//a", L"POST", nullptr, 5000);
    m_client.Request(L"b", L"PUT", nullptr, 5000);
    m_client.Request(L"c", L"PUT", &body, 5000);
    EXPECT_THAT(m_home.TakeRequests(), ElementsAre("GET /api/v1/a", "GET /api/v1/b", "PUT /api/v1/c {}"));
}

TEST_F(AmbrelAPITest, NamesFromTheServerCannotRedirectARequest)
{
    // The first slash in a key parts the node from its endpoint, so the rest of the first name
    // must stay one path segment with its slashes and question mark encoded. The \r\n is a JSON
    // escape that becomes a real line break, which must not split the request line.
    ScriptNodes(SwitchNamed("5/../../scenes/Alarm/on?") + SwitchNamed(R"(z w:6\r\nX)") + SwitchNamed("..") +
                SwitchNamed("7/.."));
    ASSERT_TRUE(m_client.Connect());
    m_home.TakeRequests();
    m_home.GetServer().SetStandingResponse(TestHttpServer::Reply(200));

    // Encoding does not help with a segment of two dots, since dots are not encoded, so ".." and
    // "7/.." are left out. That does not count as a failure of the call.
    EXPECT_TRUE(m_client.SetAllLights(AmbrelAPI::Mode::Off));
    EXPECT_FALSE(m_client.SetScene(L"..", AmbrelAPI::Mode::On));
    EXPECT_THAT(m_home.TakeRequests(),
                UnorderedElementsAre("GET /api/v1/",
                                     StartsWith("PATCH /api/v1/nodes/5/..%2F..%2Fscenes%2FAlarm%2Fon%3F {"),
                                     StartsWith("PATCH /api/v1/nodes/z%20w:6%0D%0AX {")));
}

TEST_F(AmbrelAPITest, NamesThatCannotTravelWholeAreLeftOutAndLogged)
{
    // One character over the limit. The log expected below gives its length as 4097, so the limit
    // is 4096.
    const std::string tooLong(AmbrelAPI::kMaxNameLength + 1, '7');
    const std::string endpoint = R"(": {"multi_channel_capability": {"generic_type": "switch"}}})";
    // This node fits by itself with 3003 characters and is kept. Its endpoint does not: 3003, a
    // slash and 1200 digits make 4204, the length in the last line expected. For zw:9 too only the
    // endpoint is dropped.
    const std::string longNode = "zw:" + std::string(3000, '8');
    ScriptNodes(SwitchNamed(R"(zw:5\u0000/x)") + SwitchNamed(R"(zw:7\udc00)") + SwitchNamed("zw:" + tooLong) +
                SwitchNamed("zw:6") + R"("zw:9": {"protocol": {"generic_type": "switch"}, ")" + tooLong + endpoint +
                R"(, ")" + longNode + R"(": {"protocol": {"generic_type": "switch"}, ")" + std::string(1200, '9') +
                endpoint);
    Script(200, R"({"result": {"": {}, "nul\u0000after": {}, "tab\0nul": {}, "..": {}, "half \ud83c": {}, ")" +
                    tooLong + R"(": {}, "A": {}}})");
    ASSERT_TRUE(m_client.Connect());

    EXPECT_EQ(m_client.GetSceneNames(), ZoStringArray{L"A"});
    const ZoStringArray ids = m_client.GetDeviceIds().value();
    EXPECT_THAT(std::span(ids), UnorderedElementsAre(L"/zw:6", L"/zw:9", L"/zw:" + RepeatedText(L"8", 3000)));
    // Each line names what it leaves out, as the server wrote it, and cut short when it is long.
    for (const wchar_t* named :
         {LR"("nul\u0000after")", LR"("tab\u0000nul")", LR"(".." )", LR"("" )", LR"("7777777777)",
          LR"(7..." (4097 characters))", LR"("zw:5\u0000/x")", LR"("half )", LR"("zw:7)", LR"(7..." (4100 characters))",
          LR"("zw:9/7777777777)", LR"(8..." (4204 characters))"})
        EXPECT_TRUE(TestHost::HasLogged(L"AmbrelAPI::LoadNodesAndScenes", named)) << named;

    m_home.TakeRequests();
    // The same rules hold for names from the caller, and nothing is sent. The length 9 counts
    // "nul", the NUL and "after"; without it the name would end at "nul" and be a valid one.
    EXPECT_FALSE(m_client.SetScene(ZoString(std::wstring_view(L"nul\0after", 9)), AmbrelAPI::Mode::On));
    EXPECT_FALSE(m_client.SetScene(L"", AmbrelAPI::Mode::On));
    EXPECT_FALSE(m_client.SetScene(L"half \xD83C", AmbrelAPI::Mode::On));
    EXPECT_FALSE(m_client.SetScene(RepeatedText(L"x", AmbrelAPI::kMaxNameLength + 1), AmbrelAPI::Mode::On));
    EXPECT_THAT(m_home.TakeRequests(), IsEmpty());
    EXPECT_TRUE(TestHost::HasLogged(L"AmbrelAPI::SetScene", LR"("nul\u0000after")"));
}

TEST_F(AmbrelAPITest, NamesWhoseBytesWereReplacedAreLeftOut)
{
    // Both scenes would read as "Caf" and U+FFFD, a name that neither has and that a third scene may have.
    ScriptNodes(SwitchNamed("zw:5\xFF") + SwitchNamed("zw:6"));
    // E9 and E8 each begin a longer UTF-8 sequence that the closing quote breaks off, so neither
    // name can be decoded as it was sent.
    Script(200, "{\"result\": {\"Caf\xE9\": {}, \"Caf\xE8\": {}, \"A\": {}}}");
    ASSERT_TRUE(m_client.Connect());
    EXPECT_EQ(m_client.GetSceneNames(), ZoStringArray{L"A"});
    EXPECT_EQ(m_client.GetDeviceIds().value(), ZoStringArray{L"/zw:6"});
    for (const wchar_t* named : {L"\"Caf\uFFFD\" is left out: bytes", L"\"zw:5\uFFFD\" is left out: bytes"})
        EXPECT_TRUE(TestHost::HasLogged(L"AmbrelAPI::LoadNodesAndScenes", named)) << named;

    // A reply of well-formed bytes holds the character itself, which names the scene whole.
    m_client.SetServer(L"http://elsewhere");
    // The lists are loaded once for each server, so without this change and return Connect would
    // only probe and leave the replies below unread.
    m_client.SetServer(m_home.GetUrl().c_str());
    ScriptNodes(SwitchNamed("zw:6"));
    // The character comes once as its own UTF-8 bytes, EF BF BD, and once as a JSON escape.
    // Neither is a replacement made while decoding, so both names are kept.
    Script(200, "{\"result\": {\"Caf\xEF\xBF\xBD\": {}, \"Bar\\ufffd\": {}}}");
    ASSERT_TRUE(m_client.Connect());
    EXPECT_EQ(m_client.GetSceneNames(), (ZoStringArray{L"Caf\uFFFD", L"Bar\uFFFD"}));
}

TEST_F(AmbrelAPITest, TheLongestNameTravelsWhole)
{
    // The limit counts characters, not bytes: each euro sign is three bytes in UTF-8 and nine
    // characters once encoded, so 4096 of them make 36864 in the path.
    const ZoString longest = RepeatedText(L"\u20AC", AmbrelAPI::kMaxNameLength);
    // "zw:" takes three characters, so the digits fill the name exactly to the limit. The slash
    // that begins the id does not count towards it.
    ScriptNodes(SwitchNamed("zw:" + std::string(AmbrelAPI::kMaxNameLength - 3, '1')));
    Script(200, R"({"result": {")" + ZoWideToUTF8(longest) + R"(": {}}})");
    ASSERT_TRUE(m_client.Connect());
    EXPECT_EQ(m_client.GetSceneNames(), ZoStringArray{longest});
    ASSERT_EQ(m_client.GetDeviceIds().value().GetCount(), 1);

    m_home.TakeRequests();
    m_home.GetServer().SetStandingResponse(TestHttpServer::Reply(200));
    EXPECT_TRUE(m_client.SetScene(longest, AmbrelAPI::Mode::Off));
    EXPECT_TRUE(m_client.SetAllLights(AmbrelAPI::Mode::On));
    std::string encoded;
    for (int index = 0; index < AmbrelAPI::kMaxNameLength; ++index)
        encoded += "%E2%82%AC";
    // SetScene goes straight to its PATCH, while SetAllLights probes first, which puts the GET
    // between the two.
    EXPECT_THAT(
        m_home.TakeRequests(),
        ElementsAre("PATCH /api/v1/scenes/" + encoded + "/off", "GET /api/v1/",
                    StartsWith("PATCH /api/v1/nodes/zw:" + std::string(AmbrelAPI::kMaxNameLength - 3, '1') + " {")));
}

TEST_F(AmbrelAPITest, ADeviceThatFailsDoesNotStopTheOthers)
{
    // The simulated home knows zw:2 and zw:10 but not zw:404, so one of the three requests fails.
    ScriptNodes(SwitchNamed("zw:2") + SwitchNamed("zw:404") + SwitchNamed("zw:10"));
    EXPECT_FALSE(m_client.SetAllLights(AmbrelAPI::Mode::On));
    // The two known devices are switched on although the call as a whole reports failure. The
    // other three lights stay at 0 because the scripted list does not name them.
    EXPECT_THAT(m_home.GetLevels(), ElementsAre(99, 0, 99, 0, 0));

    m_home.TakeRequests();
    // An id that is not in the loaded list is refused before anything is sent, even the probe.
    EXPECT_FALSE(m_client.SetDevice(L"/unknown", AmbrelAPI::Mode::On));
    EXPECT_THAT(m_home.TakeRequests(), IsEmpty());
}

TEST(AmbrelAPI, AsksNothingAtAnAddressThatIsNoWebAddress)
{
    // Each address is stored and quoted in the log, but the scheme is checked before any request.
    // A file or share path must not be opened as if it were a server.
    for (const wchar_t* address : {L"file:///C:/windows/win.ini", L"\\\\server\\share", L"C:\\lights", L"ftp://lights"})
    {
        AmbrelAPI client(address);
        EXPECT_FALSE(client.Connect()) << address;
        EXPECT_EQ(client.GetLastError(), L"The server URL must begin with http:// or https://.");
        EXPECT_EQ(LastLogged(), L"GET " + client.GetServer() + L"api/v1/ failed: not an http or https address");

        // Leaving the address and returning to it ends the failure that Connect left, so the check
        // makes its own attempt.
        client.SetServer(L"http://elsewhere");
        client.SetServer(address);
        const AmbrelAPI::ServerCheck check = client.CheckServer();
        EXPECT_EQ(check.status, L"The server URL must begin with http:// or https://.");
        EXPECT_FALSE(check.retryWithDefault);
    }
    EXPECT_THAT(TestHost::GetMessageBoxes(), IsEmpty());
}

TEST(AmbrelAPI, ReachesAServerAtAnIPv6Address)
{
    // The server's handler holds a pointer to the home, so the home is declared first and
    // destroyed last.
    SimulatedHome home({{"7", "Lamp"}}, {{"Read", {{"7", 60}}}});
    TestHttpServer server(std::bind_front(&SimulatedHome::Serve, &home), LoopbackServer::Family::IPv6);
    AmbrelAPI client(server.GetUrl().c_str());
    ASSERT_TRUE(client.Connect());
    EXPECT_EQ(client.GetSceneNames(), ZoStringArray{L"Read"});
    EXPECT_TRUE(client.SetScene(L"Read", AmbrelAPI::Mode::On));
    // The level of 60 comes from the scene, which shows that the command reached the home and not
    // just that a reply came back.
    EXPECT_EQ(home.GetLights().at(0).level, 60);
}

TEST(AmbrelAPI, TheCheckSumsUpAServerThatAnswers)
{
    // One scene and three devices try both the singular and the plural in the text.
    RecordedHome small({{"1", "A"}, {"2", "B"}, {"3", "C"}}, {{"Only", {}}});
    RecordedHome empty({}, {});

    EXPECT_EQ(AmbrelAPI(small.GetUrl().c_str()).CheckServer().status, L"Status: 1 scene and 3 devices available.");
    // A server with empty lists has still answered, so it gets a text of its own and is not
    // reported as not responding.
    const AmbrelAPI::ServerCheck check = AmbrelAPI(empty.GetUrl().c_str()).CheckServer();
    EXPECT_EQ(check.status, L"This Ambrel server does not have any scenes or devices available.");
    EXPECT_FALSE(check.notResponding);
    EXPECT_THAT(TestHost::GetMessageBoxes(), IsEmpty());
}

TEST(AmbrelAPI, TheCheckOffersTheDefaultServerOnlyInPlaceOfAnother)
{
    AmbrelAPI client(TestHttpServer::GetRefusedUrl().c_str());
    // The user's Yes to the offer is what sets retryWithDefault. The box names the server that
    // failed.
    TestHost::AnswerMessageBox(IDYES);
    EXPECT_TRUE(client.CheckServer().retryWithDefault);
    EXPECT_THAT(TestHost::GetMessageBoxes().at(0).text, HasSubstr(client.GetServer().c_str()));

    // Holds the default port and answers with 500, so the default server can be reached but does
    // not work. The test needs that port to be free.
    const LoopbackServer brokenDefault(TestHttpServer::Reply(500), SimulatedServer::kDefaultPort);
    client.SetServer(AmbrelAPI::kDefaultServer);
    const AmbrelAPI::ServerCheck check = client.CheckServer();
    EXPECT_EQ(check.status, L"This server is not responding.");
    EXPECT_TRUE(check.notResponding);
    // The default server is itself the one that failed, so there is nothing to offer in its place.
    // The second box only warns, under a key that lets the user turn it off.
    EXPECT_FALSE(check.retryWithDefault);
    EXPECT_EQ(TestHost::GetMessageBoxes().at(1).dontShowKey, L"NoShowAmbrelWarning");
}
