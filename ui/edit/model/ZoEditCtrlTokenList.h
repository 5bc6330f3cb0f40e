#pragma once

#include "core/text/ZoString.h"
#include "ui/edit/model/ZoEditCtrlToken.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The content of an edit control: its tokens in order, which it owns. Every change goes through the list and raises
// its revision, by which whatever was derived from the text (draw pieces, a type-ahead offer) knows that it is stale.
// The list also notes how far the text changed since the last call to ForgetChanges, so that the layout can lay out
// again only what a change can touch.
class ZoEditCtrlTokenList
{
public:
    using Revision = std::uint64_t;

    // The changes to one token's text, which still begins with `keptStart` and ends with `keptEnd` characters of the
    // text that it had when the notes began.
    struct TextChange
    {
        int token = 0;
        int lengthBefore = 0;
        int keptStart = 0;
        int keptEnd = 0;
    };

    enum class ChangeScope
    {
        None,
        OneToken, // see GetTextChange
        Any       // tokens came or went, or more than one changed
    };

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_tokens.size()); }
    [[nodiscard]] bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    const ZoEditCtrlToken& operator[](int index) const { return *m_tokens[index]; }
    [[nodiscard]] Revision GetRevision() const { return m_revision; }

    // Empty, or 0, for an index that names no token.
    [[nodiscard]] ZoString GetText(int index) const;
    [[nodiscard]] int GetLength(int index) const;

    void SetText(int index, const ZoString& text);
    // For a caller that knows how many characters of the old text the new one keeps at its start and at its end; it
    // spares comparing them.
    void SetText(int index, const ZoString& text, int keptStart, int keptEnd);

    // The index is clamped to the list.
    void InsertAt(int index, std::unique_ptr<ZoEditCtrlToken> token);
    void RemoveAt(int index);
    void RemoveAll();

    // The text with the range replaced, made in one copy: a token's text may be long, and is shared with the undo
    // history, so that any change copies it.
    static ZoString Splice(const ZoString& text, ZoTextRange replaced, std::wstring_view inserted);

    // Replaces the tokens by clones of the other list's.
    void CloneFrom(const ZoEditCtrlTokenList& other);

    [[nodiscard]] ChangeScope GetChangeScope() const { return m_changeScope; }
    // Only for the scope OneToken.
    [[nodiscard]] const TextChange& GetTextChange() const { return m_textChange; }
    void ForgetChanges() { m_changeScope = ChangeScope::None; }

private:
    void NoteTextChange(int index, int lengthBefore, int keptStart, int keptEnd);

    std::vector<std::unique_ptr<ZoEditCtrlToken>> m_tokens;
    Revision m_revision = 0;
    ChangeScope m_changeScope = ChangeScope::Any;
    TextChange m_textChange;
};
