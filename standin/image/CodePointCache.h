#pragma once

#include "core/system/ZoCriticalSection.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <unordered_map>

// Values that are made once for each code point and then stay where they are. Usable from any thread; the Latin
// letters, which most text consists of, are read without the lock.
template <typename Value>
class CodePointCache
{
public:
    template <typename Maker>
    const Value& Get(char32_t codePoint, Maker make)
    {
        const bool isLatin = codePoint < m_latin.size();
        if (const Value* known = isLatin ? m_latin[codePoint].load(std::memory_order_acquire) : nullptr)
            return *known;

        const ZoAutoLock lock(m_lock);
        auto found = m_values.find(codePoint);
        if (found == m_values.end())
            found = m_values.emplace(codePoint, make()).first;
        if (isLatin)
            m_latin[codePoint].store(&found->second, std::memory_order_release);
        return found->second;
    }

private:
    // Latin-1's code points, which most text keeps to, are looked up without the lock.
    static constexpr std::size_t kLatinCount = 256;
    std::array<std::atomic<const Value*>, kLatinCount> m_latin{};
    ZoCriticalSection m_lock;
    std::unordered_map<char32_t, Value> m_values;
};
