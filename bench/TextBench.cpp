#include "bench/Bench.h"
#include "core/containers/ZoStringMap.h"
#include "core/text/ZoString.h"

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
template <typename String>
double TimeCopies()
{
    const String original(std::wstring(1000, L'x').c_str());
    return Bench::Time([&] {
        for (int round = 0; round < 1'000'000; ++round)
        {
            const String copy = original;
            Bench::Keep(copy);
        }
    });
}

template <typename String>
double TimeAppends()
{
    const std::vector<std::wstring_view> pieces = {L"a", L"bc", L"def", L"ghij"};
    return Bench::Time([&] {
        for (int round = 0; round < 10'000; ++round)
        {
            String text;
            for (int repeat = 0; repeat < 100; ++repeat)
            {
                for (const std::wstring_view piece : pieces)
                    text += piece;
            }
            Bench::Keep(text);
        }
    });
}

struct HashNoCase
{
    std::size_t operator()(std::wstring_view key) const { return ZoStringKeyTraits<ZoKeyCase::Ignore>::Hash(key); }
};

struct EqualNoCase
{
    bool operator()(std::wstring_view a, std::wstring_view b) const
    {
        return a.size() == b.size() && ZoStringGlobals::CompareNoCase(a, b) == 0;
    }
};

std::vector<std::wstring> MakeKeys()
{
    std::vector<std::wstring> keys;
    for (int index = 0; index < 100'000; ++index)
        keys.push_back(L"Living Room Lamp " + std::to_wstring(index));
    std::ranges::shuffle(keys, std::mt19937(1));
    return keys;
}

const Bench kStrings("string", [] {
    Bench::Report("Copy 1,000 characters / std::wstring", TimeCopies<ZoString>() / TimeCopies<std::wstring>(), 0.5);
    Bench::Report("Build by small appends / std::wstring", TimeAppends<ZoString>() / TimeAppends<std::wstring>(), 1.5);
});

const Bench kStringMap("string map", [] {
    const std::vector<std::wstring> keys = MakeKeys();
    const auto [ours, peer] = Bench::TimeInTurns(
        [&] {
            ZoStringMap<int> map;
            for (const std::wstring_view key : keys)
                map.SetAt(key, 1);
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
