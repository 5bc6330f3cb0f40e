// gal_lights.dll in a host that another compiler built in Microsoft's x64 C++ ABI, as the real host is built. The
// host takes the plug-in along its main road against a simulated server and writes down every call that reaches it.

#include "core/system/ZoLibrary.h"
#include "core/system/ZoUniqueHandle.h"
#include "tests/plugin/RecordedHome.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{
struct HostRun
{
    DWORD exitCode = STILL_ACTIVE;
    std::vector<std::string> lines;
};

// Runs a sample host from its folder, given relative to the program's, and gathers its standard output.
HostRun RunSampleHost(const std::wstring& program, const std::wstring& arguments)
{
    constexpr DWORD kTimeLimitMs = 60000;
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    ZoHandle output;
    ZoHandle hostOutput;
    HostRun run;
    if (!::CreatePipe(output.Receive(), hostOutput.Receive(), &inherited, 0) ||
        !::SetHandleInformation(output.Get(), HANDLE_FLAG_INHERIT, 0))
        return run;

    std::wstring path(GetModulePath(nullptr).c_str());
    path.resize(path.find_last_of(L'\\') + 1);
    path += program;
    const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
    std::wstring commandLine = L'"' + path + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = hostOutput.Get();
    startup.hStdError = hostOutput.Get();
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, /*inheritHandles=*/TRUE, 0, nullptr,
                          folder.c_str(), &startup, &process))
        return run;
    const ZoHandle processHandle(process.hProcess);
    const ZoHandle threadHandle(process.hThread);
    // The output ends when the host's copy of the pipe closes, with its last process.
    hostOutput.Reset();

    std::string text;
    char buffer[4096];
    for (DWORD count = 0; ::ReadFile(output.Get(), buffer, sizeof(buffer), &count, nullptr) && count;)
        text.append(buffer, count);
    if (::WaitForSingleObject(processHandle.Get(), kTimeLimitMs) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(processHandle.Get(), &run.exitCode);

    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        run.lines.push_back(line);
    return run;
}

// The list's entries as the host pulled them, with the first scene switched on or not.
std::vector<std::string> Entries(bool movieNightOn)
{
    return {
        "entry 0: Turn all lights on | Turns every light connected to the system on.",
        "entry 1: Turn all lights off | Turns every light connected to the system off.",
        movieNightOn ? "entry 2: Movie night | Turn off Movie night" : "entry 2: Movie night | Turn on Movie night",
        "entry 3: Dinner / guests | Turn on Dinner / guests",
        "entry 4: Caf\xC3\xA9 corner | Turn on Caf\xC3\xA9 corner",
    };
}

std::vector<std::string> operator+(std::vector<std::string> lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
} // namespace

TEST(SampleHost, RunsThePluginsMainRoadAndEndsItThroughItsDeletingDestructor)
{
    RecordedHome home;
    // A scene first, then every light on.
    const HostRun run = RunSampleHost(L"SampleHost.exe", L'"' + home.GetUrl() + L"\" 2 0");
    EXPECT_EQ(run.exitCode, 0u);

    const std::vector<std::string> properties = {
        "version 190056",
        "property Name: Lighting",
        "property Supports Widget: 0",
        "property Hide Buttons: 1",
        "property Hide PIP: 1",
        "property Colour: (null)",
        "buttons Reset",
        "property Button Configuration: 1",
        "set Visible Mode \"1\": true",
        "set Draw Rectangle \"0,0,800,600\": true",
    };
    const std::vector<std::string> update = {
        "update",
        "host CreateScreenObjectList 0",
        "list SetController",
        "list SetListType Flexible Height List",
        "list ResetList",
        "list SetListOptionA true",
        "list SetListOptionB true",
        "list SetListMetrics 0 6",
        "list SetListOptionC true",
        "list SetListOptionD true",
        "list RemoveAllItems 0",
        "list CreateItem Text Reader",
        "list AddItem 0",
        "list CreateItem Text Reader",
        "list AddItem 1",
        "list CreateItem Text Reader",
        "list AddItem 2",
        "list CreateItem Text Reader",
        "list AddItem 3",
        "list CreateItem Text Reader",
        "list AddItem 4",
        "list Layout null",
        "list Layout 0 0 800 600",
        "property Main Screen Object List: the list",
    };
    const std::vector<std::string> itemExtras = {
        "item 0 extra text (null) true, extra value 0 -1, name flag true, mode 1",
    };
    const std::vector<std::string> scene = {
        "activate 2",
        "list GetCommandItem 2",
        "item 2 SetActive true",
        "list GetCommandItem 5",
        "list SendCommand 38 \"\"",
        "activated 2: true",
    };
    const std::vector<std::string> allOn = {
        "activate 0",
        "list GetCommandItem 1",
        "item 2 SetActive false",
        "list GetCommandItem 2",
        "item 0 SetActive true",
        "list GetCommandItem 5",
        "list SendCommand 38 \"\"",
        "activated 0: true",
    };
    const std::vector<std::string> end = {
        "end plug-in",
        "list Destroy",
        "lists made 1, ended 1",
        "unloaded true",
    };
    EXPECT_THAT(run.lines, ElementsAreArray(properties + update + Entries(false) + itemExtras + scene + Entries(true) +
                                            allOn + Entries(true) + end));

    // The connection and the scene come first, in order. Switching every light on shows in the lights' levels: the
    // scene left most of them off.
    const std::vector<std::string> requests = home.TakeRequests();
    ASSERT_GE(requests.size(), 4u);
    EXPECT_THAT(std::vector(requests.begin(), requests.begin() + 4),
                ElementsAre("GET /api/v1/", "GET /api/v1/nodes", "GET /api/v1/scenes",
                            "PATCH /api/v1/scenes/Movie%20night/on"));
    EXPECT_THAT(home.GetLevels(), Each(SimulatedHome::kFullLevel));
}

// The configure dialog in a host whose window services and image library the host's compiler built: the focus tracker
// raises the focus events with the weak pointer by value, and the font factory takes the descriptor by value, so the
// handler and the library destroy the copies they are given. The host works the dialog with Tab, clicks and typing,
// and ends it with OK and then with Cancel.
TEST(SampleUIHost, WorksTheConfigureDialogAndEverythingThatCrossesEndsOnce)
{
    RecordedHome first;
    RecordedHome second{{{"7", "Lantern"}}, {{"Dusk", {{"7", 30}}}}};
    const HostRun run =
        RunSampleHost(L"uihost\\SampleUIHost.exe", L'"' + first.GetUrl() + L"\" \"" + second.GetUrl() + L'"');
    EXPECT_EQ(run.exitCode, 0u);
    // OK keeps the address typed and the box ticked; Cancel puts back the address with which the dialog opened, and
    // does not store the box.
    const std::wstring url = second.GetUrl();
    const std::string kept = std::string(url.begin(), url.end()) + '/';
    EXPECT_THAT(run.lines,
                ElementsAre("configure OK: true, every step taken true", "stored after OK: " + kept + ", hide all 1",
                            "configure Cancel: true, every step taken true",
                            "stored after Cancel: " + kept + ", hide all 1",
                            "focus events raised true, pointers left registered 0", "images made true, not ended 0",
                            "fonts made true, not ended 0",
                            "string blocks made true, not released 0, released again 0, unknown 0", "unloaded true"));
    // The address typed before OK was checked against its server.
    EXPECT_THAT(second.TakeRequests(), Contains("GET /api/v1/"));
}
