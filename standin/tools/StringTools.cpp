#include "standin/tools/StringTools.h"

#include "core/Win32.h"
#include "core/host/api/IZoDllString.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>
#include <string_view>

namespace
{
// The two halves of ZoFindFlags::kWholeWords.
constexpr std::uint32_t kAtWordStart = 0x40000;
constexpr std::uint32_t kAtWordEnd = 0x80000;
static_assert((kAtWordStart | kAtWordEnd) == ZoFindFlags::kWholeWords);

constexpr wchar_t kLastAscii = 0x7F;

wchar_t Fold(wchar_t c, bool ignoreCase)
{
    if (!ignoreCase)
        return c;
    if (c <= kLastAscii)
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    ::CharLowerBuffW(&c, 1);
    return c;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::wstring_view ViewOf(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    return {text, length < 0 ? std::wcslen(text) : ::wcsnlen(text, length)};
}

// The end of the match, or null. The text's terminator ends it like any other difference.
const wchar_t* MatchAt(const wchar_t* text, const wchar_t* pattern, bool ignoreCase)
{
    for (; *pattern != 0; ++text, ++pattern)
    {
        if (*text != *pattern && Fold(*text, ignoreCase) != Fold(*pattern, ignoreCase))
            return nullptr;
    }
    return text;
}

// Removes the leading run of digits and answers it without its leading zeros.
std::wstring_view TakeNumber(std::wstring_view& text)
{
    std::wstring_view digits(text.begin(), std::ranges::find_if_not(text, IsDigit));
    text.remove_prefix(digits.size());
    digits.remove_prefix(std::min(digits.find_first_not_of(L'0'), digits.size()));
    return digits;
}

template <typename Value>
int Order(const Value& a, const Value& b)
{
    return (a > b) - (a < b);
}

int CompareNaturally(std::wstring_view a, std::wstring_view b, bool ignoreCase)
{
    // Leading zeros decide only between texts that are otherwise equal.
    int paddingOrder = 0;
    while (!a.empty() && !b.empty())
    {
        int order = 0;
        if (IsDigit(a.front()) && IsDigit(b.front()))
        {
            const std::size_t lengthA = a.size();
            const std::size_t lengthB = b.size();
            const std::wstring_view numberA = TakeNumber(a);
            const std::wstring_view numberB = TakeNumber(b);
            order = numberA.size() != numberB.size() ? Order(numberA.size(), numberB.size()) : Order(numberA, numberB);
            if (paddingOrder == 0)
                paddingOrder = Order(lengthA - a.size(), lengthB - b.size());
        }
        else
        {
            order = Order(Fold(a.front(), ignoreCase), Fold(b.front(), ignoreCase));
            a.remove_prefix(1);
            b.remove_prefix(1);
        }
        if (order != 0)
            return order;
    }
    return a.size() != b.size() ? Order(a.size(), b.size()) : paddingOrder;
}

struct LetterVariants
{
    wchar_t letter;
    const wchar_t* variants;
};

constexpr std::array<LetterVariants, 10> kVariants{{
    {L'a', L"àáâäãåæ"},
    {L'c', L"çćč"},
    {L'e', L"èéêë"},
    {L'i', L"ìíîï"},
    {L'n', L"ñń"},
    {L'o', L"òóôöõøœ"},
    {L's', L"śš"},
    {L'u', L"ùúûü"},
    {L'y', L"ýÿ"},
    {L'z', L"źżž"},
}};
} // namespace

int StringTools::Find(const wchar_t* text, const wchar_t* pattern, std::uint32_t flags) const
{
    if (!text || !pattern || (*pattern == L'\0'))
        return -1;

    const bool ignoreCase = (flags & ZoFindFlags::kIgnoreCase) != 0;
    const wchar_t first = Fold(*pattern, ignoreCase);
    for (const wchar_t* start = text; *start != 0; ++start)
    {
        if (Fold(*start, ignoreCase) != first)
            continue;
        if (((flags & kAtWordStart) != 0) && start != text && (::IsCharAlphaNumericW(start[-1]) != 0))
            continue;
        const wchar_t* end = MatchAt(start, pattern, ignoreCase);
        if (end && !(((flags & kAtWordEnd) != 0) && (::IsCharAlphaNumericW(*end) != 0)))
            return static_cast<int>(start - text);
    }
    return -1;
}

int StringTools::Compare(const wchar_t* a, const wchar_t* b, int length, bool ignoreCase) const
{
    return CompareNaturally(ViewOf(a, length), ViewOf(b, length), ignoreCase);
}

int StringTools::CompareEx(const wchar_t* a, const wchar_t* b, std::uint32_t, bool ignoreCase, int length) const
{
    return Compare(a, b, length, ignoreCase);
}

bool StringTools::Matches(const wchar_t* text, const wchar_t* filter) const
{
    return (filter == nullptr) || (*filter == L'\0') ||
           Find(text, filter, ZoFindFlags::kIgnoreCase | kAtWordStart) >= 0;
}

bool StringTools::IsValidText(const wchar_t* text) const
{
    constexpr wchar_t kReplacementCharacter = 0xFFFD;
    return std::ranges::none_of(ViewOf(text), [](wchar_t c) {
        return c == kReplacementCharacter || (c < L' ' && c != L'\t' && c != L'\r' && c != L'\n');
    });
}

void StringTools::TransformText(wchar_t* buffer) const
{
    if (!buffer)
        return;
    std::wstring_view text = buffer;
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    text = text.substr(0, text.find_last_not_of(L' ') + 1);
    std::wmemmove(buffer, text.data(), text.size());
    buffer[text.size()] = L'\0';
}

void StringTools::GetCharacterVariants(wchar_t letter, IZoDllString& variants) const
{
    const wchar_t lower = Fold(letter, /*ignoreCase=*/true);
    const auto found = std::ranges::find(kVariants, lower, &LetterVariants::letter);
    std::wstring text = found != kVariants.end() ? found->variants : L"";
    if (lower != letter)
        ::CharUpperW(text.data());
    variants.SetString(text.c_str(), -1);
}

std::uint32_t StringTools::GetSearchFlags(bool ignoreCase) const
{
    return ignoreCase ? ZoFindFlags::kIgnoreCase : 0;
}
