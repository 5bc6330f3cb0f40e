#pragma once

#include <span>
#include <string>
#include <vector>

// The host program's command line.
struct HostOptions
{
    static constexpr const char* kUsage = "[--server URL] [--configure | --list | --activate INDEX...]";

    // Throws HostUsageError, with one line for the user, when the arguments make no sense.
    static HostOptions Parse(std::span<const wchar_t* const> arguments);

    [[nodiscard]] bool IsBatch() const { return list || !activations.empty(); }

    std::wstring server; // Empty for the simulated one.
    std::vector<int> activations;
    bool list = false;
    bool configure = false;
    bool help = false;
};
