#pragma once

#include <cstdint>

class IZoDllString;

namespace ZoFindFlags
{
inline constexpr std::uint32_t kIgnoreCase = 0x3;
// Mark a search made to rank suggestions, or to complete typed text.
inline constexpr std::uint32_t kSuggestion = 0x8;
inline constexpr std::uint32_t kTypeAhead = 0x10000;
inline constexpr std::uint32_t kWholeWords = 0xC0000;
} // namespace ZoFindFlags

namespace ZoCompareFlags
{
// The order of a list's rows, and that of a plain list of strings.
inline constexpr std::uint32_t kDefault = 0x1;
inline constexpr std::uint32_t kStringList = 0x4;
} // namespace ZoCompareFlags

// The host's language-aware searching and ordering of texts. Owned by the host; usable from any thread.
class IZoStringTools
{
public:
    // The offset of the first match, or -1. A match is as long as the pattern.
    virtual int Find(const wchar_t* text, const wchar_t* pattern, std::uint32_t flags) const = 0;

    // The sign of the natural order, in which "a2" comes before "a10". A negative length compares the whole texts.
    virtual int Compare(const wchar_t* a, const wchar_t* b, int length = -1, bool ignoreCase = true) const = 0;
    virtual int CompareEx(const wchar_t* a, const wchar_t* b, std::uint32_t flags, bool ignoreCase = true,
                          int length = -1) const = 0;

    // Whether the text is one that a user who typed `filter` is looking for.
    virtual bool Matches(const wchar_t* text, const wchar_t* filter) const = 0;
    // Whether the host accepts the text as input.
    virtual bool IsValidText(const wchar_t* text) const = 0;
    // Rewrites a terminated text in place into the host's output form, which is never longer.
    virtual void TransformText(wchar_t* buffer) const = 0;
    // Fills `variants` with the accented forms of the letter, one character each; it ends up empty if there are none.
    virtual void GetCharacterVariants(wchar_t letter, IZoDllString& variants) const = 0;
    // The ZoFindFlags of the user's search preferences.
    [[nodiscard]] virtual std::uint32_t GetSearchFlags(bool ignoreCase = true) const = 0;

protected:
    ~IZoStringTools() = default;
};
