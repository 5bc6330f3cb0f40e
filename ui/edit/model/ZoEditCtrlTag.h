#pragma once

#include "core/text/ZoString.h"

#include <span>
#include <string_view>
#include <vector>

// An opening tag of the edit control's markup: its name and attributes, exactly as written. It is a value, either
// parsed from a text or built by a format command.
class ZoEditCtrlTag
{
public:
    struct Attribute
    {
        ZoString name;
        ZoString value; // nothing in it is decoded
    };

    ZoEditCtrlTag() = default;
    explicit ZoEditCtrlTag(const ZoString& name) : m_name(name) {}

    // Reads the tag that begins at `position` and moves past it. False, with nothing changed, if no '<' is there.
    bool Parse(std::wstring_view text, int& position);

    [[nodiscard]] const ZoString& GetName() const { return m_name; }
    [[nodiscard]] bool IsNamed(std::wstring_view name) const;

    // The offset of the '<' in the text that the tag was parsed from; -1 for one that was built.
    [[nodiscard]] int GetSourcePosition() const { return m_sourcePosition; }

    void AddAttribute(const ZoString& name, const ZoString& value);
    [[nodiscard]] std::span<const Attribute> GetAttributes() const { return m_attributes; }

    // The value of the last attribute of that name; empty if there is none.
    [[nodiscard]] ZoString GetAttribute(std::wstring_view name) const;

    // The written forms. A tag without a name has none.
    [[nodiscard]] ZoString GetOpeningText() const;
    [[nodiscard]] ZoString GetClosingText() const;

private:
    void ParseAttributes(std::wstring_view text);

    ZoString m_name;
    std::vector<Attribute> m_attributes;
    int m_sourcePosition = -1;
};
