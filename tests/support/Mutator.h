#pragma once

#include "core/text/ZoString.h"

#include <cstdlib>
#include <cwchar>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

// Makes damaged variants of well-formed samples, for feeding the readers of outside data. The seed is fixed, so a
// failure comes back on every run; ZO_MUTATION_ROUNDS sets how many inputs each reader is given.
class Mutator
{
public:
    explicit Mutator(std::initializer_list<const wchar_t*> samples, std::uint32_t seed = 1) : m_random(seed)
    {
        for (const wchar_t* sample : samples)
            m_samples.emplace_back(sample);
    }

    static int GetRounds()
    {
        constexpr int kDefaultRounds = 3000;
        const char* setting = std::getenv("ZO_MUTATION_ROUNDS");
        const int rounds = setting ? std::atoi(setting) : 0;
        return rounds > 0 ? rounds : kDefaultRounds;
    }

    // A sample with up to eight damages: units changed, inserted, removed, repeated or taken from another sample.
    ZoString Next()
    {
        std::wstring text = Pick(m_samples);
        const int damages = Below(8) + 1;
        for (int damage = 0; damage < damages; ++damage)
            Damage(text);
        return ZoString(std::wstring_view(text));
    }

    // Bytes of a damaged sample as the system's UTF-8, with some bytes changed at random.
    std::string NextBytes()
    {
        const ZoString text = Next();
        std::string bytes;
        for (const wchar_t unit : text)
        {
            if (unit < 0x80)
                bytes += static_cast<char>(unit);
            else
                bytes += static_cast<char>(0x80 | (unit & 0x7F));
        }
        for (int change = Below(4); change > 0 && !bytes.empty(); --change)
            bytes[static_cast<std::size_t>(Below(static_cast<int>(bytes.size())))] = static_cast<char>(Below(256));
        return bytes;
    }

    int Below(int bound) { return bound <= 0 ? 0 : static_cast<int>(m_random() % static_cast<unsigned>(bound)); }

private:
    template <typename T>
    const T& Pick(const std::vector<T>& from)
    {
        return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
    }

    wchar_t RandomUnit()
    {
        // The characters that readers of markup, escapes and paths decide on, and a few that they should not meet.
        static const std::wstring kTelling = L"<>/\\\"'&;#%=:()[]{},.?!-_ \t\r\nxX0129aAfF\u00e9\u20ac\xd83d\xde00";
        switch (Below(4))
        {
        case 0:
            return static_cast<wchar_t>(Below(0x10000));
        case 1:
            return static_cast<wchar_t>(Below(0x80));
        default:
            return kTelling[static_cast<std::size_t>(Below(static_cast<int>(kTelling.size())))];
        }
    }

    void Damage(std::wstring& text)
    {
        const auto size = static_cast<int>(text.size());
        const auto at = static_cast<std::size_t>(Below(size + 1));
        switch (Below(6))
        {
        case 0:
            if (at < text.size())
                text[at] = RandomUnit();
            break;
        case 1:
            text.insert(at, 1 + static_cast<std::size_t>(Below(3)), RandomUnit());
            break;
        case 2:
            text.erase(at, static_cast<std::size_t>(Below(16)));
            break;
        case 3:
        {
            const std::wstring piece = text.substr(at, static_cast<std::size_t>(Below(24)));
            for (int copy = Below(12); copy > 0; --copy)
                text.insert(at, piece);
            break;
        }
        case 4:
        {
            const std::wstring& other = Pick(m_samples);
            const auto from = static_cast<std::size_t>(Below(static_cast<int>(other.size()) + 1));
            text.insert(at, other.substr(from, static_cast<std::size_t>(Below(32))));
            break;
        }
        default:
            text.resize(at);
            break;
        }
    }

    std::mt19937 m_random;
    std::vector<std::wstring> m_samples;
};
