/*
 * Keeps the registered benchmarks in one table by name, runs those that a filter picks, and turns
 * their timings into printed rows. Timings flow one way: the turn-taking functions fill one Runs
 * for each piece of work, dividing two Runs pairs them by index into a Figure, and Report or
 * Inform prints it. Pairing by index is sound only because each round adds exactly one timing to
 * every piece.
 */
#include "bench/Bench.h"

#include "core/system/ZoTimer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

namespace
{
struct Registered
{
    void (*run)();
    Bench::Run when;
};

// A static inside the function exists from the first call on, so constants in other source files
// can register during start-up in whatever order they are initialised. The multimap runs
// benchmarks in order of name and keeps two that share one.
std::multimap<std::string, Registered>& Registry()
{
    static std::multimap<std::string, Registered> benchmarks;
    return benchmarks;
}

// Takes a copy because nth_element reorders it; callers keep their runs in the order of the turns.
double Median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const std::size_t middle = values.size() / 2;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(middle));
    const double upper = values[middle];
    if (values.size() % 2 != 0)
        return upper;
    // With an even count, everything before the middle is now no greater than `upper`, so the
    // greatest there is the lower middle value: 4, 1, 3, 2 gives upper 3, lower 2 and a median of
    // 2.5.
    return (*std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle)) + upper) / 2;
}

// With a comma between each three digits.
std::string SizeText(int size)
{
    const std::string digits = std::to_string(size);
    std::string text;
    for (std::size_t index = 0; index < digits.size(); ++index)
    {
        // Counts the digits still to come: 200000 gets its comma at index 3, where three remain.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            text += ',';
        text += digits[index];
    }
    return text;
}

void PrintRow(std::string_view what, const Bench::Figure& figure, const char* goal, const char* verdict)
{
    std::printf("| %-84s | %8.2f | %8.2f | %8.2f | %7s | %-6s |\n", std::string(what).c_str(), figure.median,
                figure.least, figure.most, goal, verdict);
    // Shows each row as soon as it is measured, even when the output goes to a pipe or file.
    std::fflush(stdout);
}
} // namespace

double Bench::Runs::GetMedian() const
{
    return Median(m_milliseconds);
}

Bench::Runs Bench::Runs::operator/(double divisor) const
{
    Runs scaled;
    for (const double milliseconds : m_milliseconds)
        scaled.Add(milliseconds / divisor);
    return scaled;
}

Bench::Runs Bench::Runs::operator*(double factor) const
{
    return *this / (1 / factor);
}

Bench::Runs Bench::Runs::operator-(const Runs& other) const
{
    // The loop indexes both by this one's count, so the counts must match.
    assert(GetCount() == other.GetCount());
    Runs differences;
    for (std::size_t run = 0; run < m_milliseconds.size(); ++run)
        differences.Add(m_milliseconds[run] - other.m_milliseconds[run]);
    return differences;
}

// Dividing run by run, 10, 30, 12 by 5, 10, 6 gives 2, 3, 2: a median of 2, from 2 to 3.
Bench::Figure Bench::Runs::operator/(const Runs& other) const
{
    assert(GetCount() == other.GetCount());
    std::vector<double> ratios;
    for (std::size_t run = 0; run < m_milliseconds.size(); ++run)
        ratios.push_back(m_milliseconds[run] / other.m_milliseconds[run]);
    // minmax needs at least one element.
    if (ratios.empty())
        return Figure::Exact(std::numeric_limits<double>::quiet_NaN());
    const auto [least, most] = std::ranges::minmax(ratios);
    return {.median = Median(ratios), .least = least, .most = most};
}

Bench::Bench(std::string_view name, void (*run)(), Run when)
{
    Registry().emplace(name, Registered{run, when});
}

void Bench::RunAll(std::string_view filter)
{
    std::printf("| %-84s | %8s | %8s | %8s | %7s | %-6s |\n", "measure", "median", "min", "max", "at most", "goal");
    std::printf("|%s|---------:|---------:|---------:|--------:|--------|\n", std::string(86, '-').c_str());
    for (const auto& [name, registered] : Registry())
    {
        // An empty filter is found in every name, so then the second condition alone decides.
        if (name.find(filter) != std::string::npos && (!filter.empty() || registered.when == Run::WithTheOthers))
            registered.run();
    }
}

double Bench::Time(const std::function<void()>& work, int runs, const std::function<void()>& prepare)
{
    // With no runs at all, this infinity is the answer.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
    {
        if (prepare)
            prepare();
        const ZoTimer timer;
        work();
        best = std::min(best, timer.GetElapsedMs());
    }
    return best;
}

std::pair<Bench::Runs, Bench::Runs> Bench::TimeInTurns(const std::function<void()>& first,
                                                       const std::function<void()>& second, int pairs,
                                                       const std::function<void()>& prepare)
{
    return TimeInTurns(Timed{first, prepare}, Timed{second, prepare}, pairs);
}

std::pair<Bench::Runs, Bench::Runs> Bench::TimeInTurns(const Timed& first, const Timed& second, int pairs)
{
    const Timed* sides[] = {&first, &second};
    // One run per call, so that Time's minimum is that run itself and no slow turn is discarded.
    std::vector<Runs> runs = TimeRoundsInTurns(
        2, [&](int side) { return Time(sides[side]->work, 1, sides[side]->prepare); }, pairs);
    return {std::move(runs[0]), std::move(runs[1])};
}

std::vector<Bench::Runs> Bench::TimeRoundsInTurns(int pieces, const std::function<double(int piece)>& timeOnce,
                                                  int rounds)
{
    std::vector<Runs> runs(static_cast<std::size_t>(pieces));
    // A caller asking for 5 rounds still gets kPairs, 9.
    for (int round = 0; round < std::max(rounds, kPairs); ++round)
    {
        // Forwards in one round and backwards in the next, so that no piece always follows the same one.
        for (int step = 0; step < pieces; ++step)
        {
            // Three pieces run as 0, 1, 2, then 2, 1, 0.
            const int piece = round % 2 == 0 ? step : pieces - 1 - step;
            runs[static_cast<std::size_t>(piece)].Add(timeOnce(piece));
        }
    }
    return runs;
}

void Bench::Report(std::string_view what, const Figure& figure, double goal)
{
    char text[16];
    std::snprintf(text, sizeof text, "%7.2f", goal);
    // A NaN median, as from no runs, compares false and so counts as missed.
    PrintRow(what, figure, text, figure.median <= goal ? "met" : "MISSED");
}

void Bench::Inform(std::string_view what, const Figure& figure)
{
    PrintRow(what, figure, "", "");
}

Bench::Growth Bench::ReportGrowth(std::string_view what, int count, const std::function<double(int count)>& timeAt)
{
    constexpr int kFactors[] = {1, 10, 100};
    constexpr double kMicrosecondsPerMs = 1000;
    const int most = count * kFactors[2];
    // For a count of 500 this is log 50,000 / log 500, about 1.74, which makes the goal about
    // 3.48. The count must exceed 1, whose logarithm is zero, and a hundred times it must fit an
    // int.
    const double nLogNGrowth = std::log(static_cast<double>(most)) / std::log(static_cast<double>(count));
    return ReportGrowth(
        what, {count, count * kFactors[1], most}, [&](int items) { return timeAt(items) * kMicrosecondsPerMs / items; },
        2 * nLogNGrowth);
}

Bench::Growth Bench::ReportGrowth(std::string_view what, const std::array<int, 3>& sizes,
                                  const std::function<double(int size)>& microsecondsAt, double goal)
{
    // These Runs hold microseconds; nothing in their arithmetic depends on the unit.
    const std::vector<Runs> costs =
        TimeRoundsInTurns(static_cast<int>(sizes.size()), [&](int size) { return microsecondsAt(sizes[size]); });
    const Growth growth{
        .microseconds = {costs[0].GetMedian(), costs[1].GetMedian(), costs[2].GetMedian()},
        .growth = costs[2] / costs[0],
    };

    char text[128];
    // The precision bounds the read, as a string_view need not end in a null; a longer label is
    // cut to fit.
    std::snprintf(text, sizeof text, "%.*s, %s / %s (%.4g, %.4g, %.4g us)", static_cast<int>(what.size()), what.data(),
                  SizeText(sizes[2]).c_str(), SizeText(sizes[0]).c_str(), growth.microseconds[0],
                  growth.microseconds[1], growth.microseconds[2]);
    Report(text, growth.growth, goal);
    return growth;
}
