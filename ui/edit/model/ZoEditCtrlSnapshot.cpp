/*
 * Records an edit control's tokens for the undo history, compares them with the live ones, and
 * makes tokens from them again. Each token is split into a clone without text, shared between
 * snapshots through a const pointer, and a text in shared blocks. Updated and HasSameText first
 * read the token list's notes of uncommitted changes, which must have begun at the state that this
 * snapshot holds. Where the notes don't narrow the change to one token, they go through the whole
 * content.
 */
#include "ui/edit/model/ZoEditCtrlSnapshot.h"

#include "ui/edit/model/ZoEditCtrlTokenList.h"

#include <algorithm>
#include <string_view>

namespace
{
std::shared_ptr<const ZoEditCtrlToken> CloneKind(const ZoEditCtrlToken& token)
{
    std::unique_ptr<ZoEditCtrlToken> kind = token.Clone();
    // The text is held in blocks beside the kind, so a copy left here would keep all of it alive a
    // second time.
    kind->SetText({});
    return kind;
}

// Reads a sequence of texts as one, a piece at a time.
class ConcatenationReader
{
public:
    explicit ConcatenationReader(const std::vector<ZoString>& texts) : m_texts(texts) {}

    // The next characters, as many as lie together; empty at the end.
    std::wstring_view Peek()
    {
        // Empty texts are passed over, so an empty result can only mean the end.
        while (m_rest.empty() && m_next < m_texts.size())
            m_rest = m_texts[m_next++].View();
        return m_rest;
    }
    void Skip(std::size_t count) { m_rest.remove_prefix(count); }

private:
    // Only a reference is held: the vector must outlive the reader and stay unchanged while views
    // into it are in use.
    const std::vector<ZoString>& m_texts;
    std::size_t m_next = 0;
    std::wstring_view m_rest;
};

// The two sides may be cut at different places. "ab", "cd" against "abc", "d" compares "ab", then
// "c", then "d". The readers are taken by value, as reading uses them up.
bool ReadAlike(ConcatenationReader left, ConcatenationReader right)
{
    for (;;)
    {
        const std::wstring_view a = left.Peek();
        const std::wstring_view b = right.Peek();
        if (a.empty() || b.empty())
            return a.empty() && b.empty();
        const std::size_t count = std::min(a.size(), b.size());
        if (a.substr(0, count) != b.substr(0, count))
            return false;
        left.Skip(count);
        right.Skip(count);
    }
}
} // namespace

ZoEditCtrlSnapshot::ZoEditCtrlSnapshot(const ZoEditCtrlTokenList& tokens)
{
    m_tokens.reserve(tokens.GetCount());
    for (int token = 0; token < tokens.GetCount(); ++token)
        m_tokens.push_back({CloneKind(tokens[token]), ZoEditCtrlSharedText(tokens.GetText(token).View())});
}

ZoEditCtrlSnapshot ZoEditCtrlSnapshot::Updated(const ZoEditCtrlTokenList& tokens) const
{
    const ZoEditCtrlTokenList::ChangeNotes& notes = tokens.GetUncommittedChanges();
    if (notes.GetScope() == ZoEditCtrlTokenList::ChangeScope::None && tokens.GetCount() == GetCount())
        return *this;

    const ZoEditCtrlTokenList::TextChange& change = notes.GetTextChange();
    // The notes fit only if the recorded token still has the length noted before the change;
    // otherwise a full snapshot is made, which shares nothing with this one.
    if (notes.GetScope() != ZoEditCtrlTokenList::ChangeScope::OneToken || tokens.GetCount() != GetCount() ||
        !tokens.IsValidIndex(change.token) || m_tokens[change.token].text.GetLength() != change.lengthBefore)
        return ZoEditCtrlSnapshot(tokens);

    // This copies pointers to kinds and blocks, not characters, and only the changed token's text
    // is then replaced.
    ZoEditCtrlSnapshot updated = *this;
    Token& token = updated.m_tokens[change.token];
    token.text = token.text.Updated(tokens.GetText(change.token).View(), change.keptStart, change.keptEnd);
    return updated;
}

bool ZoEditCtrlSnapshot::HasSameText(const ZoEditCtrlTokenList& tokens) const
{
    const ZoEditCtrlTokenList::ChangeNotes& notes = tokens.GetUncommittedChanges();
    const ZoEditCtrlTokenList::TextChange& change = notes.GetTextChange();
    if (notes.GetScope() == ZoEditCtrlTokenList::ChangeScope::None && tokens.GetCount() == GetCount())
        return true;

    // One token changed: the others read as they did, so the text is the same when that token's is.
    if (notes.GetScope() == ZoEditCtrlTokenList::ChangeScope::OneToken && tokens.GetCount() == GetCount() &&
        tokens.IsValidIndex(change.token) && m_tokens[change.token].text.GetLength() == change.lengthBefore)
    {
        const ZoString text = tokens.GetText(change.token);
        const int end = text.GetLength() - change.keptEnd;
        // Only the stretch between the kept parts needs comparing. With length 10, 3 characters
        // kept at the start and 5 at the end, that is characters 3 and 4.
        return text.GetLength() == change.lengthBefore && end >= change.keptStart &&
               m_tokens[change.token].text.HasAt(change.keptStart,
                                                 text.View().substr(change.keptStart, end - change.keptStart));
    }

    std::vector<ZoString> texts;
    texts.reserve(tokens.GetCount());
    for (int token = 0; token < tokens.GetCount(); ++token)
        texts.push_back(tokens.GetText(token));
    std::vector<ZoString> blocks;
    for (const Token& token : m_tokens)
        blocks.insert(blocks.end(), token.text.GetBlocks().begin(), token.text.GetBlocks().end());
    // Token borders and kinds play no part here: "ab", "c" reads the same as "a", "bc".
    return ReadAlike(ConcatenationReader(texts), ConcatenationReader(blocks));
}

std::vector<std::unique_ptr<ZoEditCtrlToken>> ZoEditCtrlSnapshot::MakeTokens() const
{
    std::vector<std::unique_ptr<ZoEditCtrlToken>> tokens;
    tokens.reserve(m_tokens.size());
    for (const Token& token : m_tokens)
    {
        std::unique_ptr<ZoEditCtrlToken> made = token.kind->Clone();
        // The clone has a text of its own, so editing the new token leaves the snapshot as it was.
        made->SetText(token.text.ToString());
        tokens.push_back(std::move(made));
    }
    return tokens;
}
