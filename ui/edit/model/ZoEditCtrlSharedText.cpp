/*
 * Keeps a long text as a list of blocks and makes an edited text from an earlier one with as few
 * new blocks as it can. Updated copies the untouched blocks at both sides of a change and has
 * AppendBlocks cut the stretch between them afresh from the new text. Block borders carry no
 * meaning, so ToString joins the blocks and HasAt compares across them.
 */
#include "ui/edit/model/ZoEditCtrlSharedText.h"

#include <algorithm>

ZoEditCtrlSharedText::ZoEditCtrlSharedText(std::wstring_view text)
{
    m_blocks.reserve(text.size() / kBlockLength + 1);
    AppendBlocks(text);
}

// Cuts the text into blocks of even length, none longer than kBlockLength.
void ZoEditCtrlSharedText::AppendBlocks(std::wstring_view text)
{
    // Rounding up keeps each block within the limit, and an empty text gives no block at all. For
    // 5000 characters the count is 3, with cuts at 1666 and 3333.
    const std::size_t count = (text.size() + kBlockLength - 1) / kBlockLength;
    for (std::size_t block = 0; block < count; ++block)
    {
        const std::size_t start = text.size() * block / count;
        const std::size_t end = text.size() * (block + 1) / count;
        m_blocks.emplace_back(text.substr(start, end - start));
    }
    m_length += static_cast<int>(text.size());
}

ZoEditCtrlSharedText ZoEditCtrlSharedText::Updated(std::wstring_view text, int keptStart, int keptEnd) const
{
    const int length = static_cast<int>(text.size());
    // The kept parts must not overlap in either text; otherwise nothing is shared. This also keeps
    // the length of the remade stretch from going negative below.
    if (keptStart < 0 || keptEnd < 0 || keptStart + keptEnd > std::min(length, m_length))
        return ZoEditCtrlSharedText(text);

    ZoEditCtrlSharedText updated;
    updated.m_blocks.reserve(m_blocks.size() + 2);
    const auto blockLength = [this](std::size_t block) { return m_blocks[block].GetLength(); };

    // The blocks wholly before the change stay, and so do those wholly after it; those that it reaches are made anew
    // from the new text, together with a neighbour when they would come out short, so that edits in one place do not
    // leave a trail of small blocks.
    std::size_t next = 0;
    int start = 0;
    while (next < m_blocks.size() && start + blockLength(next) <= keptStart)
    {
        updated.m_blocks.push_back(m_blocks[next]);
        start += blockLength(next++);
    }
    int oldEnd = start;
    // With three blocks of 1500 and one character inserted at 2000, `start` is 1500 and `oldEnd`
    // becomes 3000, so 1501 characters are remade and the outer blocks are shared.
    while (next < m_blocks.size() && oldEnd < m_length - keptEnd)
        oldEnd += blockLength(next++);
    const int growth = length - m_length;
    // An insertion right at a block border has replaced no block yet, so the one new character
    // takes in the block after it.
    while (next < m_blocks.size() && oldEnd + growth - start < kBlockLength / 2)
        oldEnd += blockLength(next++);
    // At the end of the text no block follows, so the last kept one is taken back and remade with
    // the addition.
    if (oldEnd + growth - start < kBlockLength / 2 && !updated.m_blocks.empty())
    {
        start -= updated.m_blocks.back().GetLength();
        updated.m_blocks.pop_back();
    }

    updated.m_length = start;
    updated.AppendBlocks(text.substr(start, oldEnd + growth - start));
    updated.m_blocks.insert(updated.m_blocks.end(), m_blocks.begin() + static_cast<std::ptrdiff_t>(next),
                            m_blocks.end());
    updated.m_length = length;
    return updated;
}

ZoString ZoEditCtrlSharedText::ToString() const
{
    ZoString text;
    text.Reserve(m_length);
    for (const ZoString& block : m_blocks)
        text.Append(block);
    return text;
}

bool ZoEditCtrlSharedText::HasAt(int start, std::wstring_view text) const
{
    if (start < 0 || start + static_cast<std::ptrdiff_t>(text.size()) > m_length)
        return false;

    int blockStart = 0;
    for (const ZoString& block : m_blocks)
    {
        const int blockEnd = blockStart + block.GetLength();
        if (text.empty())
            return true;
        if (start < blockEnd)
        {
            // `start` moves along with the match, so after the first block that it reaches, each
            // comparison begins at a block's first character.
            const std::wstring_view part = block.View().substr(start - blockStart);
            const std::size_t count = std::min(part.size(), text.size());
            if (part.substr(0, count) != text.substr(0, count))
                return false;
            text.remove_prefix(count);
            start += static_cast<int>(count);
        }
        blockStart = blockEnd;
    }
    return text.empty();
}
