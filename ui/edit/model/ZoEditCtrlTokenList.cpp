#include "ui/edit/model/ZoEditCtrlTokenList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::size_t kStride = sizeof(std::uint64_t) / sizeof(wchar_t);

bool AreAlike(const wchar_t* a, const wchar_t* b)
{
    std::uint64_t left = 0;
    std::uint64_t right = 0;
    // Through memcpy, since the characters need not lie on an eight-byte boundary and reading them as an integer in
    // place would be undefined; the compiler makes each copy a single load.
    std::memcpy(&left, a, sizeof(left));
    std::memcpy(&right, b, sizeof(right));
    return left == right;
}

// These compare eight bytes at a time: what an edit leaves alike at either end of a text may be long.
int CountAlikeAtStart(std::wstring_view a, std::wstring_view b)
{
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t count = 0;
    while (count + kStride <= limit && AreAlike(a.data() + count, b.data() + count))
        count += kStride;
    while (count < limit && a[count] == b[count])
        ++count;
    return static_cast<int>(count);
}

int CountAlikeAtEnd(std::wstring_view a, std::wstring_view b, std::size_t limit)
{
    std::size_t count = 0;
    const auto endOf = [&](std::wstring_view text) { return text.data() + text.size() - count; };
    while (count + kStride <= limit && AreAlike(endOf(a) - kStride, endOf(b) - kStride))
        count += kStride;
    while (count < limit && endOf(a)[-1] == endOf(b)[-1])
        ++count;
    return static_cast<int>(count);
}
} // namespace

ZoString ZoEditCtrlTokenList::GetText(int index) const
{
    // Readers take any index, since a position may still name a token that a deletion has just removed; writers take
    // only valid ones, where a wrong index is a fault of the caller.
    return IsValidIndex(index) ? m_tokens[index]->GetText() : ZoString();
}

int ZoEditCtrlTokenList::GetLength(int index) const
{
    return IsValidIndex(index) ? m_tokens[index]->GetLength() : 0;
}

void ZoEditCtrlTokenList::SetText(int index, const ZoString& text)
{
    const ZoString before = m_tokens[index]->GetText();
    m_tokens[index]->SetText(text);
    ++m_revision;

    // Read back from the token: SetText may refuse a text, and a token of another kind may hold it otherwise.
    const ZoString after = m_tokens[index]->GetText();
    const int keptStart = CountAlikeAtStart(before.View(), after.View());
    // The end may count only what the start left over: "abcXdef" becoming "abcYZdef" keeps 3 at the start, and the end
    // counts at most min(7, 8) - 3 = 4 and finds "def". Without the limit, "aa" becoming "aaa" would keep 2 at the
    // start and 2 at the end, more than the old text had.
    const auto rest = static_cast<std::size_t>(std::min(before.GetLength(), after.GetLength()) - keptStart);
    NoteTextChange(index, before.GetLength(), keptStart, CountAlikeAtEnd(before.View(), after.View(), rest));
}

void ZoEditCtrlTokenList::SetText(int index, const ZoString& text, int keptStart, int keptEnd)
{
    const int lengthBefore = m_tokens[index]->GetLength();
    m_tokens[index]->SetText(text);
    ++m_revision;
    NoteTextChange(index, lengthBefore, keptStart, keptEnd);
}

ZoString ZoEditCtrlTokenList::Splice(const ZoString& text, ZoTextRange replaced, std::wstring_view inserted)
{
    const std::wstring_view source = text.View();
    ZoString spliced;
    spliced.Reserve(source.size() - (replaced.end - replaced.start) + inserted.size());
    spliced.Append(source.substr(0, replaced.start));
    spliced.Append(inserted);
    spliced.Append(source.substr(replaced.end));
    return spliced;
}

void ZoEditCtrlTokenList::ReplaceText(int index, ZoTextRange replaced, std::wstring_view inserted)
{
    ZoEditCtrlToken& token = *m_tokens[index];
    ZoString text = token.GetText();
    const int lengthBefore = text.GetLength();
    replaced.end = std::clamp(replaced.end, 0, lengthBefore);
    replaced.start = std::clamp(replaced.start, 0, replaced.end);

    // The token lets go of its text, which then belongs to this copy alone and changes in place.
    token.SetText({});
    if (replaced.end > replaced.start)
        text.Delete(replaced.start, replaced.end - replaced.start);
    text.Insert(replaced.start, inserted);
    token.SetText(text);
    ++m_revision;
    NoteTextChange(index, lengthBefore, replaced.start, lengthBefore - replaced.end);
}

void ZoEditCtrlTokenList::NoteTextChange(int index, int lengthBefore, int keptStart, int keptEnd)
{
    m_layoutNotes.NoteTextChange(index, lengthBefore, keptStart, keptEnd);
    m_commitNotes.NoteTextChange(index, lengthBefore, keptStart, keptEnd);
}

void ZoEditCtrlTokenList::NoteAnyChange()
{
    m_layoutNotes.NoteAnyChange();
    m_commitNotes.NoteAnyChange();
}

void ZoEditCtrlTokenList::ChangeNotes::NoteTextChange(int index, int lengthBefore, int keptStart, int keptEnd)
{
    switch (m_scope)
    {
    case ChangeScope::None:
        m_scope = ChangeScope::OneToken;
        m_textChange = {.token = index, .lengthBefore = lengthBefore, .keptStart = keptStart, .keptEnd = keptEnd};
        break;
    case ChangeScope::OneToken:
        // What is alike now and was alike after the earlier changes is still what the text had at first.
        if (m_textChange.token != index)
            m_scope = ChangeScope::Any;
        m_textChange.keptStart = std::min(m_textChange.keptStart, keptStart);
        m_textChange.keptEnd = std::min(m_textChange.keptEnd, keptEnd);
        break;
    case ChangeScope::Any:
        break;
    }
}

void ZoEditCtrlTokenList::InsertAt(int index, std::unique_ptr<ZoEditCtrlToken> token)
{
    // The caret's token may be one past the last, where a new token is appended.
    m_tokens.insert(m_tokens.begin() + std::clamp(index, 0, GetCount()), std::move(token));
    ++m_revision;
    // Tokens that come or go move every one after them, so the notes no longer try to narrow the change down.
    NoteAnyChange();
}

void ZoEditCtrlTokenList::RemoveAt(int index)
{
    m_tokens.erase(m_tokens.begin() + index);
    ++m_revision;
    NoteAnyChange();
}

void ZoEditCtrlTokenList::RemoveAll()
{
    m_tokens.clear();
    ++m_revision;
    NoteAnyChange();
}

void ZoEditCtrlTokenList::CloneFrom(const ZoEditCtrlTokenList& other)
{
    RemoveAll();
    for (const auto& token : other.m_tokens)
        // Deep copies: an undo state must never share a token with the live text, which goes on changing. RemoveAll has
        // raised the revision once for the whole exchange.
        m_tokens.push_back(token->Clone());
}

void ZoEditCtrlTokenList::Assign(std::vector<std::unique_ptr<ZoEditCtrlToken>> tokens)
{
    m_tokens = std::move(tokens);
    ++m_revision;
    NoteAnyChange();
}
