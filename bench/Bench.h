#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// A benchmark reports ratios between two things measured in the same run, so its figures travel between machines. The
// two take turns, and each figure is the median of the ratios of the pairs, with the least and the greatest beside it:
// a lucky or unlucky run moves the spread, not the figure.
//
//     const Bench kCopy("string copy", [] {
//         const auto [ours, peer] = Bench::TimeInTurns(copyOurs, copyPeer);
//         Bench::Report("Copy 1,000 characters / std::wstring", ours / peer, 0.5);
//     });
class Bench
{
public:
    // The fewest pairs that a figure is taken from.
    static constexpr int kPairs = 9;

    // A ratio over several pairs of runs: the median of the pairs' ratios, and the least and the greatest of them.
    struct Figure
    {
        double median = 0;
        double least = 0;
        double most = 0;

        // A figure that does not vary from run to run, such as a count.
        [[nodiscard]] static Figure Exact(double value) { return {value, value, value}; }
        [[nodiscard]] Figure operator/(double divisor) const
        {
            return {median / divisor, least / divisor, most / divisor};
        }
    };

    // The milliseconds of each run of one piece of work, in the order of the turns.
    class Runs
    {
    public:
        void Add(double milliseconds) { m_milliseconds.push_back(milliseconds); }
        [[nodiscard]] int GetCount() const { return static_cast<int>(m_milliseconds.size()); }
        [[nodiscard]] double GetMedian() const;

        // Each run scaled, as for the cost of one item of many.
        [[nodiscard]] Runs operator/(double divisor) const;
        [[nodiscard]] Runs operator*(double factor) const;
        // What each run took beyond the run of the same turn of `other`.
        [[nodiscard]] Runs operator-(const Runs& other) const;
        // The ratio of each run to the run of the same turn of `other`.
        [[nodiscard]] Figure operator/(const Runs& other) const;

    private:
        std::vector<double> m_milliseconds;
    };

    // A piece of work and what runs before it, off the clock.
    struct Timed
    {
        std::function<void()> work;
        std::function<void()> prepare;
    };

    // Whether a benchmark runs in the whole bench, or only when a filter picks it out, for one that takes many minutes.
    enum class Run
    {
        WithTheOthers,
        OnlyByName,
    };

    // Registers a benchmark; meant for a constant at namespace scope.
    Bench(std::string_view name, void (*run)(), Run when = Run::WithTheOthers);

    // Runs the benchmarks whose name contains `filter`; an empty filter runs all but those run only by name.
    static void RunAll(std::string_view filter);

    // Milliseconds of the fastest of several runs, for work that no figure is taken from alone. `prepare` runs before
    // each, off the clock.
    static double Time(const std::function<void()>& work, int runs = 5, const std::function<void()>& prepare = {});

    // Two pieces of work that take turns, so that a spell of load on the machine falls on both: each pair runs both
    // once, the first of them first in every other pair. At least kPairs pairs. `prepare` runs before each, off the
    // clock. Divide the first's runs by the second's for the figure.
    static std::pair<Runs, Runs> TimeInTurns(const std::function<void()>& first, const std::function<void()>& second,
                                             int pairs = kPairs, const std::function<void()>& prepare = {});
    static std::pair<Runs, Runs> TimeInTurns(const Timed& first, const Timed& second, int pairs = kPairs);

    // The same for any number of pieces of work, such as one at several sizes: in each round every piece runs once,
    // in an order that turns with the round. `timeOnce(piece)` runs one and answers its milliseconds.
    static std::vector<Runs> TimeRoundsInTurns(int pieces, const std::function<double(int piece)>& timeOnce,
                                               int rounds = kPairs);

    // Prints one row of the table. The goal is met when the median does not exceed it.
    static void Report(std::string_view what, const Figure& figure, double goal);
    static void Report(std::string_view what, double exact, double goal) { Report(what, Figure::Exact(exact), goal); }
    // Prints a row that has no goal, shown beside others for what it tells about them.
    static void Inform(std::string_view what, const Figure& figure);
    static void Inform(std::string_view what, double exact) { Inform(what, Figure::Exact(exact)); }

    // The cost of an item at each of three sizes, the median over the rounds, and its growth from the first size to
    // the last, the median of the rounds' ratios.
    struct Growth
    {
        std::array<double, 3> microseconds{};
        Figure growth;
    };

    // Times the work for `count` items and for ten and a hundred times as many (`timeAt` answers the milliseconds of
    // one run), all sizes in turns, and prints the cost of an item at each size and its growth from the first to the
    // last. A cost that grows as n log n grows as the logarithm per item; the goal is twice that, for the caches that a
    // hundred times the input falls out of, where a quadratic cost grows a hundred times.
    static Growth ReportGrowth(std::string_view what, int count, const std::function<double(int count)>& timeAt);

    // The same for the costs of one item at three sizes that the caller times (`timeAt` answers the microseconds of
    // one item in one run), against a goal of the caller's.
    static Growth ReportGrowth(std::string_view what, const std::array<int, 3>& sizes,
                               const std::function<double(int size)>& microsecondsAt, double goal);

    // Keeps the optimiser from dropping the computation of `value`.
    template <typename T>
    static void Keep(const T& value)
    {
        asm volatile("" : : "g"(&value) : "memory");
    }
};
