/*
 * Measures ZoString and ZoStringMap against standard peers in two benchmarks. The templates return
 * callables that run the same loop for either text type, so that a pair differs only in the class
 * under test, and they hand their results to Bench::Keep. The map benchmark puts shuffled keys
 * into both tables and looks each up again, with a hash and an equality that ignore case supplied
 * to the standard one.
 */
#include "bench/Bench.h"
#include "core/containers/ZoStringMap.h"
#include "core/text/ZoString.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// A shared text is copied by counting a reference up, and the copy let go by counting it down: this is the cost of
// passing texts around by value.
template <typename Text>
std::function<void()> MakeCopies(const Text& original)
{
    // Captures by reference, so the text must outlive the timing; kStrings keeps it in a local.
    return [&original] {
        for (int round = 0; round < 1'000'000; ++round)
        {
            const Text copy = original;
            Bench::Keep(copy);
        }
    };
}

// The same through assignment, which lets go of the text that it replaces.
template <typename Text>
std::function<void()> MakeAssignments(const Text& original, const Text& other)
{
    return [&original, &other] {
        Text target;
        // Two texts alternate, so each assignment after the first lets go of a text other than the
        // one it takes. 500,000 rounds of two make 1,000,000 assignments, as many as MakeCopies
        // makes copies.
        for (int round = 0; round < 500'000; ++round)
        {
            target = original;
            Bench::Keep(target);
            target = other;
            Bench::Keep(target);
        }
    };
}

template <typename String>
std::function<void()> MakeAppends()
{
    return [] {
        constexpr std::wstring_view kPieces[] = {L"a", L"bc", L"def", L"ghij"};
        for (int round = 0; round < 10'000; ++round)
        {
            // Starts empty in each round, so the growth of the text is timed too: 100 repeats of 1
            // + 2 + 3 + 4 characters build 1,000 characters in 400 appends.
            String text;
            for (int repeat = 0; repeat < 100; ++repeat)
            {
                for (const std::wstring_view piece : kPieces)
                    text += piece;
            }
            Bench::Keep(text);
        }
    };
}

struct HashNoCase
{
    std::size_t operator()(std::wstring_view key) const { return ZoStringKeyTraits<ZoKeyCase::Ignore>::Hash(key); }
};

struct EqualNoCase
{
    bool operator()(std::wstring_view a, std::wstring_view b) const
    {
        // Lengths are compared first, which spares the character comparison for keys such as lamps
        // 9 and 10.
        return a.size() == b.size() && ZoStringGlobals::CompareNoCase(a, b) == 0;
    }
};

std::vector<std::wstring> MakeKeys()
{
    std::vector<std::wstring> keys;
    for (int index = 0; index < 100'000; ++index)
        keys.push_back(L"Living Room Lamp " + std::to_wstring(index));
    // The fixed seed scatters the numbered keys, yet gives both maps the same order in every run.
    std::ranges::shuffle(keys, std::mt19937(1));
    return keys;
}

const Bench kStrings("string", [] {
    // The peer that shares a text between copies as this string does.
    using SharedText = std::shared_ptr<const std::wstring>;
    const std::wstring characters(1000, L'x');
    const ZoString ours(characters);
    const ZoString ourOther(L"Living room");
    const SharedText peer = std::make_shared<const std::wstring>(characters);
    const SharedText peerOther = std::make_shared<const std::wstring>(L"Living room");

    const auto [copies, peerCopies] = Bench::TimeInTurns(MakeCopies(ours), MakeCopies(peer));
    Bench::Report("Copy a string / a std::shared_ptr<const std::wstring>", copies / peerCopies, 1.0);
    const auto [assignments, peerAssignments] =
        Bench::TimeInTurns(MakeAssignments(ours, ourOther), MakeAssignments(peer, peerOther));
    Bench::Inform("Assign a string / a std::shared_ptr<const std::wstring>", assignments / peerAssignments);
    const auto [appends, peerAppends] = Bench::TimeInTurns(MakeAppends<ZoString>(), MakeAppends<std::wstring>());
    Bench::Report("Build by small appends / std::wstring", appends / peerAppends, 1.5);
});

const Bench kStringMap("string map", [] {
    const std::vector<std::wstring> keys = MakeKeys();
    const auto [ours, peer] = Bench::TimeInTurns(
        [&] {
            // The map is built and destroyed inside the timed callable, as its peer is, so growth
            // and teardown count on both sides.
            ZoStringMap<int> map;
            for (const std::wstring_view key : keys)
                map.SetAt(key, 1);
            // Every key was inserted above, so the look-up finds an entry and its result can be
            // dereferenced.
            for (const std::wstring_view key : keys)
                Bench::Keep(*map.Lookup(key));
        },
        [&] {
            std::unordered_map<std::wstring, int, HashNoCase, EqualNoCase> map;
            for (const std::wstring& key : keys)
                map[key] = 1;
            for (const std::wstring& key : keys)
                Bench::Keep(map.find(key)->second);
        });
    Bench::Report("100,000 inserts and look-ups / std::unordered_map", ours / peer, 1.0);
});
} // namespace
