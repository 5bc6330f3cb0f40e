#include "bench/Bench.h"

#include "core/system/ZoTimer.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

namespace
{
std::multimap<std::string, void (*)()>& Registry()
{
    static std::multimap<std::string, void (*)()> benchmarks;
    return benchmarks;
}
} // namespace

Bench::Bench(std::string_view name, void (*run)())
{
    Registry().emplace(name, run);
}

void Bench::RunAll(std::string_view filter)
{
    std::printf("| %-84s | %8s | %7s | %-6s |\n", "measure", "figure", "at most", "goal");
    std::printf("|%s|---------:|--------:|--------|\n", std::string(86, '-').c_str());
    for (const auto& [name, run] : Registry())
    {
        if (name.find(filter) != std::string::npos)
            run();
    }
}

double Bench::Time(const std::function<void()>& work, int runs, const std::function<void()>& prepare)
{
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

std::pair<double, double> Bench::TimeInTurns(const std::function<void()>& first, const std::function<void()>& second,
                                             int runs)
{
    std::pair<double, double> best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int run = 0; run < runs; ++run)
    {
        best.first = std::min(best.first, Time(first, 1));
        best.second = std::min(best.second, Time(second, 1));
    }
    return best;
}

void Bench::Report(std::string_view what, double figure, double goal)
{
    std::printf("| %-84s | %8.2f | %7.2f | %-6s |\n", std::string(what).c_str(), figure, goal,
                figure <= goal ? "met" : "MISSED");
    std::fflush(stdout);
}

void Bench::Inform(std::string_view what, double figure)
{
    std::printf("| %-84s | %8.2f | %7s | %-6s |\n", std::string(what).c_str(), figure, "", "");
    std::fflush(stdout);
}
