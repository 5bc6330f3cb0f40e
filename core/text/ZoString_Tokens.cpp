// How ZoString divides a text into white space, words and numbers.

#include "core/text/ZoString.h"

#include <algorithm>

namespace
{
// One kind of run of characters.
class ZoStringGetLeadingCharacters
{
public:
    // Whether the character at `text` belongs to a run that has `runLength` characters so far.
    virtual bool IsLeading(const wchar_t* text, int runLength) const = 0;

    int Measure(const wchar_t* text) const
    {
        int length = 0;
        while (IsLeading(text + length, length))
            ++length;
        return length;
    }

protected:
    ~ZoStringGetLeadingCharacters() = default;
};

class ZoStringLeadingWhitespaceCharacters final : public ZoStringGetLeadingCharacters
{
public:
    bool IsLeading(const wchar_t* text, int /*runLength*/) const override { return ZoStringGlobals::IsSpace(*text); }
};

class ZoStringLeadingDigitCharacters final : public ZoStringGetLeadingCharacters
{
public:
    bool IsLeading(const wchar_t* text, int /*runLength*/) const override { return ZoStringGlobals::IsDigit(*text); }
};

// Letters, with a hyphen before a letter anywhere, and an apostrophe before a letter anywhere but at the start.
class ZoStringLeadingWordCharacters final : public ZoStringGetLeadingCharacters
{
public:
    bool IsLeading(const wchar_t* text, int runLength) const override
    {
        const bool joins = *text == L'-' || (*text == L'\'' && runLength > 0);
        return ZoStringGlobals::IsLetter(joins ? text[1] : *text);
    }
};

struct RunKind
{
    ZoTokenKind kind;
    const ZoStringGetLeadingCharacters* characters;
};

constexpr ZoStringLeadingWhitespaceCharacters kWhitespaceCharacters;
constexpr ZoStringLeadingWordCharacters kWordCharacters;
constexpr ZoStringLeadingDigitCharacters kDigitCharacters;

constexpr RunKind kWhitespace = {ZoTokenKind::Whitespace, &kWhitespaceCharacters};
constexpr RunKind kWord = {ZoTokenKind::Word, &kWordCharacters};
constexpr RunKind kDigits = {ZoTokenKind::Digits, &kDigitCharacters};

ZoTextToken ReadToken(const ZoString& text, int position)
{
    for (const RunKind& run : {kWhitespace, kWord, kDigits})
    {
        if (const int length = run.characters->Measure(text.c_str() + position); length > 0)
            return {text.Mid(position, length), run.kind, position};
    }
    return {text.Mid(position, 1), ZoTokenKind::Other, position};
}
} // namespace

ZoArray<ZoTextToken> ZoString::Tokenize() const
{
    ZoArray<ZoTextToken> tokens;
    for (int position = 0; m_characters[position] != L'\0';)
    {
        ZoTextToken token = ReadToken(*this, position);
        position += token.text.GetLength();
        tokens.Add(std::move(token));
    }
    return tokens;
}

ZoTextToken ZoString::GetTokenAt(int position) const
{
    ZoTextToken none = {ZoString(), ZoTokenKind::None, position};
    if (position < 0 || position >= GetLength())
        return none;

    for (const RunKind& run : {kWord, kDigits})
    {
        const int end = position + run.characters->Measure(m_characters + position);
        if (end == position)
            continue;

        int start = position;
        while (start > 0 && run.characters->IsLeading(m_characters + start - 1, 0))
            --start;
        return {Mid(start, end - start), run.kind, start};
    }
    return none;
}
