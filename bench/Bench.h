#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

// A benchmark reports ratios between two things measured in the same run, so its figures travel between machines:
//
//     const Bench kCopy("string copy", [] {
//         Bench::Report("Copy 1,000 characters / std::wstring", Bench::Time(ours) / Bench::Time(peer), 0.5);
//     });
class Bench
{
public:
    // Registers a benchmark; meant for a constant at namespace scope.
    Bench(std::string_view name, void (*run)());

    // Runs the benchmarks whose name contains `filter`.
    static void RunAll(std::string_view filter);

    // Milliseconds of the fastest of several runs. `prepare` runs before each, off the clock.
    static double Time(const std::function<void()>& work, int runs = 5, const std::function<void()>& prepare = {});

    // The fastest runs of two pieces of work that take turns, so that a spell of load on the machine falls on both.
    // `prepare` runs before each, off the clock.
    static std::pair<double, double> TimeInTurns(const std::function<void()>& first,
                                                 const std::function<void()>& second, int runs = 7,
                                                 const std::function<void()>& prepare = {});

    // Prints one row of the table. The goal is met when the figure does not exceed it.
    static void Report(std::string_view what, double figure, double goal);
    // Prints a row that has no goal, shown beside others for what it tells about them.
    static void Inform(std::string_view what, double figure);

    // Times the work for `count` items and for ten and a hundred times as many (`timeAt` answers milliseconds), all
    // sizes in turns, and prints the cost of an item at each size and its growth from the first to the last. A cost
    // that grows as n log n grows as the logarithm per item; the goal is twice that, for the caches that a hundred
    // times the input falls out of, where a quadratic cost grows a hundred times. Answers the costs in microseconds.
    static std::array<double, 3> ReportGrowth(std::string_view what, int count,
                                              const std::function<double(int count)>& timeAt);

    // Keeps the optimiser from dropping the computation of `value`.
    template <typename T>
    static void Keep(const T& value)
    {
        asm volatile("" : : "g"(&value) : "memory");
    }
};
