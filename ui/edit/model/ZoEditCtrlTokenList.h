#pragma once

#include "core/text/ZoString.h"
#include "ui/edit/model/ZoEditCtrlToken.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The content of an edit control: its tokens in order, which it owns. Every change goes through the list and raises
// its revision, by which whatever was derived from the text (draw pieces, a type-ahead offer) knows that it is stale.
// The list also notes how far the text changed, twice over: since the last layout, so that the layout can lay out
// again only what a change can touch, and since the last commit, so that a snapshot of the content for the undo
// history can share what the change left alone.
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

    // Replaces a range of the token's text. The text is changed where it lies when nothing else shares it, so that a
    // key in a long text moves the characters after it and copies none.
    void ReplaceText(int index, ZoTextRange replaced, std::wstring_view inserted);

    // The text with the range replaced, made in one copy.
    static ZoString Splice(const ZoString& text, ZoTextRange replaced, std::wstring_view inserted);

    // Replaces the tokens by clones of the other list's.
    void CloneFrom(const ZoEditCtrlTokenList& other);
    // Replaces the tokens by these.
    void Assign(std::vector<std::unique_ptr<ZoEditCtrlToken>> tokens);

    // How far the text changed since the notes began.
    class ChangeNotes
    {
    public:
        [[nodiscard]] ChangeScope GetScope() const { return m_scope; }
        // Only for the scope OneToken.
        [[nodiscard]] const TextChange& GetTextChange() const { return m_textChange; }

        void NoteTextChange(int index, int lengthBefore, int keptStart, int keptEnd);
        void NoteAnyChange() { m_scope = ChangeScope::Any; }
        void Forget() { m_scope = ChangeScope::None; }

    private:
        ChangeScope m_scope = ChangeScope::Any;
        TextChange m_textChange;
    };

    // Since the last layout.
    [[nodiscard]] ChangeScope GetChangeScope() const { return m_layoutNotes.GetScope(); }
    // Only for the scope OneToken.
    [[nodiscard]] const TextChange& GetTextChange() const { return m_layoutNotes.GetTextChange(); }
    void ForgetChanges() { m_layoutNotes.Forget(); }

    // Since the last commit.
    [[nodiscard]] const ChangeNotes& GetUncommittedChanges() const { return m_commitNotes; }
    void ForgetUncommittedChanges() { m_commitNotes.Forget(); }

private:
    void NoteTextChange(int index, int lengthBefore, int keptStart, int keptEnd);
    void NoteAnyChange();

    std::vector<std::unique_ptr<ZoEditCtrlToken>> m_tokens;
    Revision m_revision = 0;
    ChangeNotes m_layoutNotes;
    ChangeNotes m_commitNotes;
};
