#pragma once

#include "core/containers/ZoMap.h"
#include "core/formats/XMLElementIndex.h"
#include "core/formats/XMLScanner.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The one pass that fills an empty XMLElementIndex from a text, in time linear in the text however broken it is.
// It lives for one parse and owns neither the text nor the index.
class XMLIndexBuilder
{
public:
    XMLIndexBuilder(std::wstring_view text, XMLNameCase nameCase, XMLElementIndex& index)
        : m_text(text), m_nameCase(nameCase), m_index(index)
    {
    }

    void Build();

    [[nodiscard]] bool IsIllFormed() const { return m_illFormed; }
    // The first problem that had a message.
    [[nodiscard]] const ZoString& GetError() const { return m_error; }

private:
    struct OpenElement
    {
        int record;
        std::wstring_view name;
    };

    void AddStartTag(const XMLNode& tag);
    void AddEndTag(const XMLNode& tag);
    void AddBadNode(const XMLNode& node);
    void CloseUnended(std::size_t openCount);
    void PopOpenElement();

    [[nodiscard]] int GetParent() const { return m_open.empty() ? 0 : m_open.back().record; }
    [[nodiscard]] std::size_t CountOpenUpTo(std::wstring_view endTagName) const;
    [[nodiscard]] std::uint64_t AddToHash(std::uint64_t hash, wchar_t c) const;
    void CountClosingNames(std::wstring_view name, int change);

    template <typename... Args>
    void Fail(const wchar_t* format, const Args&... args);

    std::wstring_view m_text;
    XMLNameCase m_nameCase;
    XMLElementIndex& m_index;
    std::vector<OpenElement> m_open;
    // For the hash of each name that would close an open element, how many it would close. A stray end tag is known
    // from this without a search through all that are open.
    ZoMap<std::uint64_t, int> m_closingNames;
    bool m_illFormed = false;
    ZoString m_error;
};
