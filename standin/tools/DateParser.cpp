#include "standin/tools/DateParser.h"

#include "core/Win32.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cwchar>
#include <optional>

namespace
{
struct DateFields
{
    int year = 0;
    std::array<wchar_t, 4> month{};
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::optional<DateFields> ReadFields(const wchar_t* text)
{
    constexpr int kFieldCount = 6;
    DateFields date;
    // "Sun, 06 Nov 1994 08:49:37 GMT" and "Sunday, 06-Nov-94 08:49:37 GMT"
    if (std::swscanf(text, L"%*l[^,], %2d%*lc%3lc%*lc%4d %2d:%2d:%2d", &date.day, date.month.data(), &date.year,
                     &date.hour, &date.minute, &date.second) == kFieldCount)
        return date;
    // "Sun Nov  6 08:49:37 1994"
    if (std::swscanf(text, L"%*ls %3lc %2d %2d:%2d:%2d %4d", date.month.data(), &date.day, &date.hour, &date.minute,
                     &date.second, &date.year) == kFieldCount)
        return date;
    return std::nullopt;
}

// An unknown name gives a month that is not valid.
std::chrono::month ReadMonth(const wchar_t* name)
{
    constexpr std::array kNames{L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    const auto found = std::ranges::find_if(kNames, [&](const wchar_t* known) { return ::_wcsicmp(known, name) == 0; });
    return std::chrono::month(static_cast<unsigned>(found - kNames.begin()) + 1);
}

std::chrono::year ReadYear(int year)
{
    constexpr int kCentury = 100;
    constexpr int kFirstShortYear = 1970;
    if (year < kCentury)
        year = kFirstShortYear + (year + kCentury - kFirstShortYear % kCentury) % kCentury;
    return std::chrono::year(year);
}
} // namespace

double DateParser::ParseDate(const wchar_t* text, int) const
{
    using namespace std::chrono;

    const std::optional<DateFields> fields = text ? ReadFields(text) : std::nullopt;
    if (!fields)
        return 0.0;

    const year_month_day date(ReadYear(fields->year), ReadMonth(fields->month.data()), day(fields->day));
    const seconds time = hours(fields->hour) + minutes(fields->minute) + seconds(fields->second);
    if (!date.ok() || time < 0s || time > 24h)
        return 0.0;

    constexpr sys_days kEpoch = 1899y / December / 30;
    return duration<double, days::period>(sys_days(date) + time - kEpoch).count();
}
