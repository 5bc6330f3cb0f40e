#include "standin/app/HostOptions.h"

#include "standin/app/HostText.h"
#include "standin/app/HostUsageError.h"

#include <charconv>

namespace
{
int ParseIndex(const std::string& text)
{
    int index = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, index);
    if (result.ec != std::errc() || result.ptr != end)
        throw HostUsageError("--activate needs an entry's index, not '" + text + "'");
    return index;
}

double ParseScale(const std::string& text)
{
    double factor = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, factor);
    if (result.ec != std::errc() || result.ptr != end || !(factor > 0 && factor <= HostOptions::kMaxScale))
        throw HostUsageError("--scale needs a factor above 0 and at most " +
                             std::to_string(static_cast<int>(HostOptions::kMaxScale)) + ", such as 1.5, not '" + text +
                             "'");
    return factor;
}
} // namespace

HostOptions HostOptions::Parse(std::span<const wchar_t* const> arguments)
{
    HostOptions options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string option = ToUtf8(*next++);
        const auto takeValue = [&] {
            if (next == arguments.end() || **next == L'\0' || std::wstring_view(*next).starts_with(L"--"))
                throw HostUsageError(option + " needs a value");
            return *next++;
        };

        if (option == "--server")
            options.server = takeValue();
        else if (option == "--scale")
            options.scale = ParseScale(ToUtf8(takeValue()));
        else if (option == "--activate")
        {
            // Every index up to the next option.
            options.activations.push_back(ParseIndex(ToUtf8(takeValue())));
            for (; next != arguments.end() && !std::wstring_view(*next).starts_with(L"--"); ++next)
                options.activations.push_back(ParseIndex(ToUtf8(*next)));
        }
        else if (option == "--list")
            options.list = true;
        else if (option == "--configure")
            options.configure = true;
        else if (option == "--help")
            options.help = true;
        else
            throw HostUsageError("unknown option '" + option + "'; the options are " + kUsage);
    }

    if (options.configure && options.IsBatch())
        throw HostUsageError("--configure opens a window, so it cannot go with --list or --activate");
    return options;
}
