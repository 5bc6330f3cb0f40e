#include "bench/Bench.h"

#include "core/system/ZoTimer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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
                                             int runs, const std::function<void()>& prepare)
{
    std::pair<double, double> best{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (int run = 0; run < runs; ++run)
    {
        best.first = std::min(best.first, Time(first, 1, prepare));
        best.second = std::min(best.second, Time(second, 1, prepare));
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

std::array<double, 3> Bench::ReportGrowth(std::string_view what, int count,
                                          const std::function<double(int count)>& timeAt)
{
    constexpr int kRounds = 3;
    constexpr std::array kFactors = {1, 10, 100};
    constexpr double kMicrosecondsPerMs = 1000;

    std::array<double, 3> costs{};
    costs.fill(std::numeric_limits<double>::infinity());
    for (int round = 0; round < kRounds; ++round)
    {
        for (std::size_t size = 0; size < kFactors.size(); ++size)
        {
            const int items = count * kFactors[size];
            costs[size] = std::min(costs[size], timeAt(items) * kMicrosecondsPerMs / items);
        }
    }

    // With a comma between each three digits.
    const auto sizeText = [](int size) {
        const std::string digits = std::to_string(size);
        std::string text;
        for (std::size_t index = 0; index < digits.size(); ++index)
        {
            if (index > 0 && (digits.size() - index) % 3 == 0)
                text += ',';
            text += digits[index];
        }
        return text;
    };
    const int most = count * kFactors.back();
    char text[128];
    std::snprintf(text, sizeof text, "%.*s, %s / %s (%.4g, %.4g, %.4g us)", static_cast<int>(what.size()), what.data(),
                  sizeText(most).c_str(), sizeText(count).c_str(), costs[0], costs[1], costs[2]);
    const double nLogNGrowth = std::log(static_cast<double>(most)) / std::log(static_cast<double>(count));
    Report(text, costs[2] / costs[0], 2 * nLogNGrowth);
    return costs;
}
