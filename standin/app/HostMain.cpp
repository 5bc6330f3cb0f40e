// gallerion_host.exe: loads the plug-in and shows its list in a window, or runs entries and prints them.

#include "standin/app/HostOptions.h"
#include "standin/app/HostText.h"
#include "standin/app/HostTools.h"
#include "standin/app/HostUsageError.h"
#include "standin/app/HostWindow.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedServer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>

namespace
{
// As for the scripts beside it: the command line was wrong, and nothing was done.
constexpr int kUsageStatus = 2;

// Output is UTF-8 with plain line feeds, whether it goes to a console, a pipe or a file.
void PrepareOutput()
{
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

// A scene's name comes from the server and may hold anything; an entry stays one line of three fields.
std::string ToField(std::wstring text)
{
    std::ranges::replace_if(
        text, [](wchar_t c) { return c < L' '; }, L' ');
    return ToUtf8(text);
}

void PrintEntries(const HostedPlugin& plugin)
{
    int index = 0;
    for (const HostEntry& entry : plugin.GetEntries())
        std::printf("%d\t%s\t%s\n", index++, ToField(entry.name).c_str(), ToField(entry.description).c_str());
}

void PrintLights(const SimulatedHome& home)
{
    std::printf("\nSimulated lights:\n");
    for (const SimulatedHome::Light& light : home.GetLights())
        std::printf("%s\t%s\t%s\n", light.id.c_str(), light.name.c_str(), light.DescribeState().c_str());
}

// Every index is checked before the first entry runs, so a mistyped command switches nothing. An entry fails when the
// plug-in reported a failure while it ran, such as a request that the server refused. Answers the entries that failed.
std::vector<int> RunEntries(HostedPlugin& plugin, const HostTools& tools, const std::vector<int>& indexes)
{
    const std::ptrdiff_t count = std::ssize(plugin.GetEntries());
    for (const int index : indexes)
    {
        if (index < 0 || index >= count)
            throw HostUsageError("there is no entry " + std::to_string(index) + "; the list has " +
                                 std::to_string(count) + ", counted from 0");
    }
    std::vector<int> failed;
    for (const int index : indexes)
    {
        const int reported = tools.GetReportCount();
        plugin.Activate(index);
        if (tools.GetReportCount() != reported)
            failed.push_back(index);
    }
    return failed;
}

[[noreturn]] void ThrowFailure(const std::vector<int>& failedEntries)
{
    if (failedEntries.empty())
        throw std::runtime_error("the plug-in reported a failure; see its log above");

    std::string list;
    for (const int index : failedEntries)
        list += (list.empty() ? "" : ", ") + std::to_string(index);
    throw std::runtime_error("the plug-in reported a failure while it ran entry " + list + "; see its log above");
}

// Brings an address to the form in which the plug-in stores it: one slash at the end, and a scheme before a bare
// "localhost:". Both forms then name the same server.
std::wstring NormalizeAddress(std::wstring url)
{
    while (url.ends_with(L"//"))
        url.pop_back();
    if (!url.empty() && !url.ends_with(L'/'))
        url += L'/';
    std::ranges::transform(url, url.begin(), ::towlower);
    if (url.starts_with(L"localhost:"))
        url.insert(0, L"http://");
    return url;
}

// Whether the plug-in, given this address, reaches the simulated server. It listens on the loopback address, under
// its name or its number.
bool IsSimulatedServer(const std::wstring& url)
{
    const std::wstring port = L":" + std::to_wstring(SimulatedServer::kDefaultPort) + L'/';
    const std::wstring address = NormalizeAddress(url);
    return address == L"http://localhost" + port || address == L"http://127.0.0.1" + port;
}

std::wstring GetSimulatedAddress()
{
    return L"http://localhost:" + std::to_wstring(SimulatedServer::kDefaultPort) + L'/';
}

// The server that the plug-in will use. What the user chose, with --server or in the configure dialog, stays chosen;
// the simulated server becomes the stored one only when nothing is stored yet.
std::wstring ChooseServer(HostTools& tools, const HostOptions& options)
{
    if (!options.server.empty())
    {
        tools.StoreServer(options.server);
        return options.server;
    }

    std::wstring stored = tools.GetStoredServer();
    if (stored.empty())
    {
        tools.StoreServer(GetSimulatedAddress());
        return GetSimulatedAddress();
    }
    if (!IsSimulatedServer(stored))
        std::fprintf(stderr,
                     "The plug-in uses the server stored in its settings, %s; --server %s goes back to the "
                     "simulated one.\n",
                     ToUtf8(stored).c_str(), ToUtf8(GetSimulatedAddress()).c_str());
    return stored;
}

// Runs in one Wine prefix share the simulated server, as they share the settings: the first to take its port serves
// it for them all. Each run that uses it holds this named event, by which a run that finds the port taken tells the
// server of another run from a stranger.
constexpr const wchar_t* kServingMark = L"Gallerion stand-in host: simulated Ambrel server";

// The simulated server, serving the home; or none when another run serves its own. Throws std::runtime_error when a
// program other than a run in this prefix holds the port.
std::optional<SimulatedServer> ServeHome(SimulatedHome& home, ZoHandle& mark)
{
    mark.Reset(::CreateEventW(nullptr, TRUE, FALSE, kServingMark));
    const bool anotherRunServes = ::GetLastError() == ERROR_ALREADY_EXISTS;
    try
    {
        return std::optional<SimulatedServer>(std::in_place, home, SimulatedServer::kDefaultPort);
    }
    catch (const std::runtime_error&)
    {
        if (!anotherRunServes)
            throw;
        std::fprintf(stderr, "Another run of this program serves the simulated server, and shows its lights.\n");
        return std::nullopt;
    }
}

// Why no window opens, and what would open one.
std::string DescribeMissingDisplay()
{
    // The first call answers the room that the value needs, its terminating null included, or 0 when it is unset.
    const DWORD room = ::GetEnvironmentVariableW(L"DISPLAY", nullptr, 0);
    if (room == 0)
        return "no DISPLAY is set; set it to a running X server to see the window";
    std::wstring display(room, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(L"DISPLAY", display.data(), room);
    display.resize(length < room ? length : 0);
    return "DISPLAY=" + ToUtf8(display) +
           " does not answer; start an X server there or set DISPLAY to one that runs, to see the window";
}

void Demonstrate(HostedPlugin& plugin, const SimulatedHome& home)
{
    const std::vector<HostEntry> entries = plugin.GetEntries();
    for (const std::wstring& name : {std::wstring(L"Turn all lights on"), FromUtf8(SimulatedHome::kShowcaseScene)})
    {
        const auto entry = std::ranges::find(entries, name, &HostEntry::name);
        if (plugin.Activate(static_cast<int>(entry - entries.begin())))
            std::fprintf(stderr, "Ran \"%s\".\n", ToUtf8(name).c_str());
    }
    PrintEntries(plugin);
    PrintLights(home);
}

void Run(const HostOptions& options)
{
    const bool windows = !options.IsBatch() && HostWindow::CanOpen();
    if (options.configure && !windows)
        throw std::runtime_error("--configure needs a display: " + DescribeMissingDisplay());

    SimulatedHome home;
    ZoHandle servingMark;
    HostTools tools(windows);
    tools.SetScale(options.scale);
    const bool simulated = IsSimulatedServer(ChooseServer(tools, options));
    // Made before the plug-in, so that it serves until the plug-in has ended.
    const std::optional<SimulatedServer> server =
        simulated ? ServeHome(home, servingMark) : std::optional<SimulatedServer>();
    const HostLights lights = !simulated ? HostLights::OnAnotherServer
                              : server   ? HostLights::Simulated
                                         : HostLights::SimulatedByAnotherRun;

    HostedPlugin plugin;
    std::vector<int> failedEntries;
    if (windows)
        HostWindow(plugin, lights, &home, options.scale).Run(options.configure);
    else
    {
        if (!options.IsBatch())
            std::fprintf(stderr, "Text mode, since %s.\n", DescribeMissingDisplay().c_str());
        plugin.Show(HostPainter::kListRect.Size());

        // Only lights that this program simulates are switched unasked.
        if (lights == HostLights::Simulated && !options.IsBatch())
            Demonstrate(plugin, home);
        else
        {
            failedEntries = RunEntries(plugin, tools, options.activations);
            PrintEntries(plugin);
        }
    }
    if (tools.GetReportCount() > 0)
        ThrowFailure(failedEntries);
}
} // namespace

extern "C" int wmain(int argc, wchar_t** argv)
{
    PrepareOutput();
    try
    {
        const HostOptions options = HostOptions::Parse({argv + 1, argv + argc});
        if (options.help)
            std::printf("Options: %s\n", HostOptions::kUsage);
        else
            Run(options);
        return EXIT_SUCCESS;
    }
    catch (const HostUsageError& error)
    {
        std::fprintf(stderr, "gallerion_host: %s\n", error.what());
        return kUsageStatus;
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "gallerion_host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
