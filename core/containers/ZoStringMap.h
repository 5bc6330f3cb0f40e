#pragma once

#include "core/containers/ZoMap.h"
#include "core/text/ZoString.h"

#include <cstdint>

enum class ZoKeyCase
{
    Ignore,
    Exact,
};

// Hashes and compares string keys. They are passed as views, so a look-up copies nothing.
template <ZoKeyCase Case>
struct ZoStringKeyTraits
{
    using Argument = ZoTextView;
    static constexpr bool kKeepsHash = true;

    static std::uint32_t Hash(ZoTextView key)
    {
        if constexpr (Case == ZoKeyCase::Ignore)
            return static_cast<std::uint32_t>(ZoString::HashNoCase(key));

        std::uint32_t hash = 0;
        for (const wchar_t c : key)
            hash = hash * ZoString::kHashMultiplier + c;
        return hash;
    }

    static bool IsEqual(const ZoString& a, ZoTextView b)
    {
        return Case == ZoKeyCase::Ignore ? a.EqualsNoCase(b) : a == b;
    }
};

// A map with string keys. A key keeps the spelling with which it was first added.
template <typename Value, ZoKeyCase Case = ZoKeyCase::Ignore>
using ZoStringMap = ZoMap<ZoString, Value, ZoStringKeyTraits<Case>>;
