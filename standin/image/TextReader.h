#pragma once

#include "core/Win32.h"

#include <string_view>

// Steps through a text by code point, and takes mnemonic marks out of it when asked to.
class TextReader
{
public:
    struct Character
    {
        char32_t codePoint;
        bool isMnemonic;
    };

    TextReader(std::wstring_view text, bool readMnemonics) : m_text(text), m_readMnemonics(readMnemonics) {}

    [[nodiscard]] bool AtEnd() const { return m_position == m_text.size(); }
    [[nodiscard]] std::size_t GetPosition() const { return m_position; }

    Character Next()
    {
        const wchar_t unit = m_text[m_position++];
        if (unit != L'&' || !m_readMnemonics || AtEnd())
            return {Complete(unit), false};
        const wchar_t marked = m_text[m_position++];
        return {Complete(marked), marked != L'&'};
    }

private:
    char32_t Complete(wchar_t unit)
    {
        constexpr char32_t kFirstSupplementary = 0x10000;
        constexpr int kLowSurrogateBits = 10;
        if (!IS_HIGH_SURROGATE(unit) || AtEnd() || !IS_LOW_SURROGATE(m_text[m_position]))
            return unit;
        return kFirstSupplementary + ((unit - HIGH_SURROGATE_START) << kLowSurrogateBits) +
               (m_text[m_position++] - LOW_SURROGATE_START);
    }

    std::wstring_view m_text;
    bool m_readMnemonics;
    std::size_t m_position = 0;
};
