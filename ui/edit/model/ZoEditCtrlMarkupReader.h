#pragma once

#include "core/text/ZoString.h"
#include "ui/edit/model/ZoEditCtrlLexer.h"
#include "ui/edit/model/ZoEditCtrlTag.h"

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum ZoEditCtrlMarkupKind
{
    ZO_MARKUP_NONE,
    ZO_MARKUP_OPEN,
    ZO_MARKUP_CLOSE,      // a closing tag matched an open one
    ZO_MARKUP_STRAY_CLOSE // it matched none
};

// One step of a walk through markup, with what it did to the open tags.
struct ZoEditCtrlMarkupEvent
{
    ZoEditCtrlStep step;
    ZoEditCtrlMarkupKind kind = ZO_MARKUP_NONE;
    const ZoEditCtrlTag* tag = nullptr; // opened or closed by the step; lives as long as the reader
};

// Walks the edit control's markup, a small subset of HTML, and keeps track of the tags that are open. A closing tag
// closes the innermost tag of its name and leaves those inside it open. A reader serves one walk, and owns its tags.
class ZoEditCtrlMarkupReader
{
public:
    // In design view, CR and LF in the source are not visible.
    explicit ZoEditCtrlMarkupReader(bool designView = true);
    ZoEditCtrlMarkupReader(const ZoEditCtrlMarkupReader&) = delete;
    ZoEditCtrlMarkupReader& operator=(const ZoEditCtrlMarkupReader&) = delete;

    // Reads the step at `position` and moves past it.
    ZoEditCtrlMarkupEvent ReadChar(std::wstring_view text, int& position);

    // Reads from the start of the text through the step at `limit`.
    void ReadUntil(std::wstring_view text, int limit);

    // The steps that touch the range, inside the tags that are open around them.
    ZoString GetRangeMarkup(std::wstring_view text, int start, int end);

    // See ZoEditCtrlLexer::GetVisibleText.
    ZoString StripMarkup(std::wstring_view text, std::vector<int>* sourceOffsets = nullptr) const;

    // The outermost comes first.
    const std::list<ZoEditCtrlTag>& GetOpenTags() const { return m_openTags; }

    // The innermost open tag of that name, or null.
    const ZoEditCtrlTag* FindOpenTag(std::wstring_view name) const;

    // The attribute of the innermost open tag of that name which gives it a value.
    ZoString FindOpenAttribute(std::wstring_view tagName, std::wstring_view attributeName) const;

private:
    using TagStack = std::vector<std::list<ZoEditCtrlTag>::iterator>;

    const ZoEditCtrlTag& OpenTag(std::wstring_view text, int position);
    const ZoEditCtrlTag* CloseTag(std::wstring_view name);
    const TagStack* FindOpenTags(std::wstring_view name) const;

    ZoEditCtrlLexer::Syntax m_syntax;
    std::list<ZoEditCtrlTag> m_openTags;
    std::list<ZoEditCtrlTag> m_closedTags;

    // By lower-case name. Pasted HTML leaves thousands of tags unclosed, which no search may have to pass.
    std::unordered_map<std::wstring, TagStack> m_openTagsByName;
};
