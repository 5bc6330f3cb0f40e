#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

#include <string_view>
#include <vector>

// The names of the tags that the edit control interprets. Any other tag only takes part in nesting.
namespace MarkupTag
{
inline constexpr const wchar_t* kBold = L"b";
inline constexpr const wchar_t* kItalic = L"i";
inline constexpr const wchar_t* kUnderline = L"u";
inline constexpr const wchar_t* kFont = L"font";
inline constexpr const wchar_t* kLink = L"a";
inline constexpr const wchar_t* kListItem = L"li";
inline constexpr const wchar_t* kField = L"f";
} // namespace MarkupTag

// How a line break is written. The lexer takes every "<br" to be this long.
inline constexpr std::wstring_view kMarkupLineBreak = L"<br />";

// Names of tags, attributes and entities compare without regard to case.
[[nodiscard]] bool ZoIsSameMarkupName(std::wstring_view a, std::wstring_view b);

// The smallest unit of a text: a character, a surrogate pair, an entity, a line break or a tag.
struct ZoEditCtrlStep
{
    enum class Tag
    {
        None,
        Opening,
        Closing
    };

    int begin = 0;
    int end = 0;
    wchar_t ch = 0;  // the visible character, if there is one
    wchar_t ch2 = 0; // the low half of a surrogate pair
    Tag tag = Tag::None;
    std::wstring_view name = {}; // of the tag, as written; points into the text

    [[nodiscard]] bool IsVisible() const { return ch != 0; }
    [[nodiscard]] int GetVisibleLength() const { return (ch != 0 ? 1 : 0) + (ch2 != 0 ? 1 : 0); }
    [[nodiscard]] bool Opens(std::wstring_view tagName) const
    {
        return tag == Tag::Opening && ZoIsSameMarkupName(name, tagName);
    }
    [[nodiscard]] bool Closes(std::wstring_view tagName) const
    {
        return tag == Tag::Closing && ZoIsSameMarkupName(name, tagName);
    }
};

// Cuts a text into steps and finds the places where a caret can stop. It keeps no state and allocates nothing, and it
// only refers to its text, which must outlive it. ZoEditCtrlMarkupReader adds the nesting of tags.
class ZoEditCtrlLexer
{
public:
    enum class Syntax
    {
        Literal,             // every character stands for itself
        Markup,              // CR and LF in the source are not visible
        MarkupWithLineBreaks // they are
    };

    // Whether the caret passes the closing tag of a field, or stops before it so that typing extends the field.
    enum class FieldEnd
    {
        Stop,
        Pass
    };

    ZoEditCtrlLexer(std::wstring_view text, Syntax syntax) : m_text(text), m_syntax(syntax) {}

    [[nodiscard]] int GetLength() const { return static_cast<int>(m_text.size()); }
    [[nodiscard]] std::wstring_view GetSource(const ZoEditCtrlStep& step) const;

    // The step that begins at the offset; it never ends beyond the text. At the end of the text it is empty.
    [[nodiscard]] ZoEditCtrlStep StepAt(int offset) const;

    // The beginning of the step that the offset lies in. Offsets outside the text give its nearer end.
    [[nodiscard]] int SnapToStep(int offset) const;

    // One step further, and past the invisible steps that follow it.
    [[nodiscard]] int NextStop(int offset, FieldEnd fieldEnd) const;

    // The last stop before the offset, or 0. Markup cannot be read backwards, so this reads it from its start.
    [[nodiscard]] int PreviousStop(int offset, FieldEnd fieldEnd) const;

    // `sourceOffsets` receives the offset of the step behind each character of the result, and then the text's length.
    ZoString GetVisibleText(std::vector<int>* sourceOffsets = nullptr) const;

private:
    [[nodiscard]] ZoEditCtrlStep ReadCharacter(int offset) const;
    [[nodiscard]] ZoEditCtrlStep ReadEntity(int offset) const;
    [[nodiscard]] ZoEditCtrlStep ReadTag(int offset) const;
    [[nodiscard]] bool HasAt(int offset, std::wstring_view name) const;

    std::wstring_view m_text;
    Syntax m_syntax;
};
