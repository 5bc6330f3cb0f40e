#pragma once

#include "core/host/api/IZoStringTools.h"

// Searching and ordering by UTF-16 unit, with the system's case folding. It has no state.
class StringTools final : public IZoStringTools
{
public:
    int Find(const wchar_t* text, const wchar_t* pattern, std::uint32_t flags) const override;
    int Compare(const wchar_t* a, const wchar_t* b, int length, bool ignoreCase) const override;
    int CompareEx(const wchar_t* a, const wchar_t* b, std::uint32_t flags, bool ignoreCase, int length) const override;
    // True when one of the text's words begins with the filter.
    bool Matches(const wchar_t* text, const wchar_t* filter) const override;
    // Refuses control characters other than tabs and line ends, and the replacement character.
    bool IsValidText(const wchar_t* text) const override;
    // Drops the blanks at both ends.
    void TransformText(wchar_t* buffer) const override;
    void GetCharacterVariants(wchar_t letter, IZoDllString& variants) const override;
    [[nodiscard]] std::uint32_t GetSearchFlags(bool ignoreCase) const override;
};
