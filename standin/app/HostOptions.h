#pragma once

#include <span>
#include <string>
#include <vector>

// The host program's command line.
struct HostOptions
{
    static constexpr const char* kUsage =
        "[--server URL] [--scale FACTOR] [--configure | --list | --activate INDEX...]";
    // Beyond this the window would not fit on any screen.
    static constexpr double kMaxScale = 4;

    // Throws HostUsageError, with one line for the user, when the arguments make no sense.
    static HostOptions Parse(std::span<const wchar_t* const> arguments);

    [[nodiscard]] bool IsBatch() const { return list || !activations.empty(); }

    std::wstring server; // Empty for the one stored, or the simulated one.
    double scale = 1;    // Of the window, the dialog and everything that the plug-in draws.
    std::vector<int> activations;
    bool list = false;
    bool configure = false;
    bool help = false;
};
