/*
 * Moves a caret position through the token list and deletes text around it. A position is a token
 * index and an offset into that token's source, tags included; the lexer turns offsets into stops,
 * and VisibleRuns maps them to runs of visible text and back. Character and run moves work inside
 * one token, and StepToken crosses to the next. Deletions take only visible steps, write the rest
 * back with SetText, and drop a token whose text has become empty.
 */
#include "ui/edit/model/ZoEditCtrlPosition.h"

#include "core/containers/ZoArray.h"
#include "ui/edit/model/ZoEditCtrlData.h"

#include <algorithm>
#include <optional>

namespace
{
using FieldEnd = ZoEditCtrlLexer::FieldEnd;

// The visible text of a token, split into runs, and the way back from it to the markup.
class VisibleRuns
{
public:
    explicit VisibleRuns(const ZoEditCtrlLexer& lexer) : m_runs(lexer.GetVisibleText(&m_sourceOffsets).Tokenize()) {}

    // The number of visible characters before the offset.
    [[nodiscard]] int CountBefore(int offset) const
    {
        // Counts the entries below the offset. For "a&lt;b" they are 0, 1, 5 and 6: offset 5 gives
        // 2, and so does offset 3 inside the entity.
        return static_cast<int>(std::ranges::lower_bound(m_sourceOffsets, offset) - m_sourceOffsets.begin());
    }

    // The offsets of the first and the last character of the run that holds a visible character, if there is one.
    [[nodiscard]] std::optional<std::pair<int, int>> FindRun(int visibleIndex) const
    {
        for (const ZoTextToken& run : m_runs)
        {
            // The second offset returned is where the last character begins, not where it ends:
            // with the entries 0, 1, 5 and 6, a run over characters 1 and 2 gives 1 and 5.
            const int end = run.start + run.text.GetLength();
            if (visibleIndex >= run.start && visibleIndex < end)
                return std::pair(m_sourceOffsets[run.start], m_sourceOffsets[end - 1]);
        }
        return std::nullopt;
    }

private:
    // Filled by the visible text before the runs are made from it.
    std::vector<int> m_sourceOffsets;
    // Has to stay declared after m_sourceOffsets, which must exist when the initializer of this
    // member fills it.
    ZoArray<ZoTextToken> m_runs;
};

// What Backspace after Backspace would take from the range: the step at each stop of the caret.
std::vector<ZoTextRange> FindDeletableSteps(const ZoEditCtrlLexer& lexer, ZoTextRange range)
{
    std::vector<ZoTextRange> steps;
    range.end = std::min(range.end, lexer.GetLength());
    for (int offset = lexer.SnapToStep(range.start); offset < range.end;)
    {
        const ZoEditCtrlStep step = lexer.StepAt(offset);
        offset = step.end;
        if (!step.IsVisible())
            continue;

        // Adjoining steps merge into one range, and a tag splits it. An x in bold tags between a
        // and y, 10 characters in all, gives 0 to 1, 4 to 5 and 9 to 10, so both tags survive.
        if (!steps.empty() && steps.back().end == step.begin)
            steps.back().end = step.end;
        else
            steps.push_back({step.begin, step.end});
    }
    return steps;
}

// The step that Backspace at the offset takes: the visible one at the stop before it. Where only tags stand before
// the offset, as at the start of "<b>|x</b>", there is none: taking a tag alone would leave its partner unmatched.
std::optional<ZoEditCtrlStep> FindStepBefore(const ZoEditCtrlLexer& lexer, int offset)
{
    // The offset must be above 0; at 0 PreviousStop gives 0 again, and the step after the offset
    // would be taken.
    const ZoEditCtrlStep step = lexer.StepAt(lexer.PreviousStop(offset, FieldEnd::Pass));
    return step.IsVisible() ? std::optional(step) : std::nullopt;
}
} // namespace

ZoEditCtrlPosition::ZoEditCtrlPosition(ZoEditCtrlData& owner, int token, int offset)
    : m_owner(&owner), m_token(token), m_offset(offset)
{
}

ZoEditCtrlPosition::ZoEditCtrlPosition(ZoEditCtrlData& owner, ZoPoint point, ZoEditHitOptions options)
    : ZoEditCtrlPosition(owner)
{
    FromPoint(point, options);
}

bool ZoEditCtrlPosition::IsValid() const
{
    return m_owner->GetTokens().IsValidIndex(m_token);
}

int ZoEditCtrlPosition::GetTokenLength() const
{
    return m_owner->GetTokens().GetLength(m_token);
}

std::strong_ordering ZoEditCtrlPosition::operator<=>(const ZoEditCtrlPosition& other) const
{
    return std::pair(m_token, m_offset) <=> std::pair(other.m_token, other.m_offset);
}

bool ZoEditCtrlPosition::MoveChar(int direction, unsigned flags)
{
    if (direction == 0 || !IsValid())
        return false;

    const ZoString text = m_owner->GetTokens().GetText(m_token);
    const ZoEditCtrlLexer lexer = m_owner->MakeLexer(text);
    const FieldEnd fieldEnd = (flags & ZO_MOVECHAR_PAST_FIELD_END) != 0 ? FieldEnd::Pass : FieldEnd::Stop;
    m_offset = std::clamp(m_offset, 0, text.GetLength());

    if ((flags & ZO_MOVECHAR_RAW) != 0)
        m_offset = std::clamp(m_offset + (direction < 0 ? -1 : 1), 0, text.GetLength());
    else
        m_offset = direction < 0 ? lexer.PreviousStop(m_offset, fieldEnd) : lexer.NextStop(m_offset, fieldEnd);
    // True says only that the request was valid: at the edge of the token the offset stays and the
    // result is the same.
    return true;
}

void ZoEditCtrlPosition::MoveBackward(ZoEditMoveMode mode)
{
    if (mode == ZO_MOVE_DOCUMENT)
        return MoveTo(0, 0);
    if (mode == ZO_MOVE_LINE)
        return MoveToLineEdge(-1);

    if (m_offset <= 0 || IsInAtomicToken())
    {
        if (!StepToken(-1))
            m_offset = 0;
        return;
    }

    MoveToRunStart();
    // The recursion asks for a run, not a word, so it goes over one more run at most and ends.
    if (mode == ZO_MOVE_WORD && IsBeforeBlank())
        MoveBackward(ZO_MOVE_RUN);
}

void ZoEditCtrlPosition::MoveForward(ZoEditMoveMode mode)
{
    const ZoEditCtrlTokenList& tokens = m_owner->GetTokens();
    if (mode == ZO_MOVE_DOCUMENT)
        return MoveTo(tokens.GetCount() - 1, tokens.GetLength(tokens.GetCount() - 1));
    if (mode == ZO_MOVE_LINE)
        return MoveToLineEdge(1);

    if (!IsValid())
    {
        m_offset = 0;
    }
    else if (m_offset >= GetTokenLength() || IsInAtomicToken())
    {
        StepToken(1);
    }
    else
    {
        MoveToRunEnd();
        // If the run "one" of "one two" ends at 3, the blank there takes a word move on to 4,
        // where the next word begins.
        if (mode == ZO_MOVE_WORD && IsBeforeBlank())
            MoveChar(1);
    }
}

bool ZoEditCtrlPosition::StepToken(int direction)
{
    const ZoEditCtrlTokenList& tokens = m_owner->GetTokens();
    const int neighbour = m_token + (direction < 0 ? -1 : 1);
    if (direction == 0 || !IsValid() || !tokens.IsValidIndex(neighbour))
        return false;

    MoveTo(neighbour, direction < 0 ? tokens.GetLength(neighbour) : 0);
    return true;
}

void ZoEditCtrlPosition::Clamp()
{
    if (!IsValid())
        return MoveTo(0, 0);

    const ZoString text = m_owner->GetTokens().GetText(m_token);
    m_offset = m_owner->MakeLexer(text).SnapToStep(m_offset);
}

void ZoEditCtrlPosition::AdjustAfterDeletion(ZoTextRange removed)
{
    // For a removed range 2 to 5, offset 8 becomes 5, 3 becomes 2 and 2 stays. Tokens are not
    // compared, so the range must come from this position's token.
    if (m_offset > removed.start)
        m_offset = std::max(m_offset - (removed.end - removed.start), removed.start);
}

bool ZoEditCtrlPosition::DeleteChar(int direction)
{
    ZoEditCtrlTokenList& tokens = m_owner->GetTokens();
    if (direction == 0 || !IsValid())
        return false;

    // Delete is a step forward and then Backspace. At the start of "|<b>x</b>" the first step passes only the tag,
    // before which Backspace finds nothing, so Delete steps on over the character.
    if (direction > 0)
    {
        if (m_token == tokens.GetCount() - 1 && m_offset >= GetTokenLength())
            return false;
        MoveChar(1);
        const ZoString text = tokens.GetText(m_token);
        if (m_offset < text.GetLength() && !FindStepBefore(m_owner->MakeLexer(text), m_offset))
            MoveChar(1);
    }

    m_offset = std::clamp(m_offset, 0, GetTokenLength());
    if (m_offset == 0)
        StepToken(-1);
    // Still 0 means the first token or an empty one just entered. An empty one is removed, unless
    // it is the first of the list.
    if (m_offset == 0)
        return m_token > 0 && tokens[m_token].IsEmpty() && RemoveToken(direction);

    const ZoString text = tokens.GetText(m_token);
    const std::optional<ZoEditCtrlStep> step = FindStepBefore(m_owner->MakeLexer(text), m_offset);
    if (!step)
        return false;

    m_offset = step->begin;
    const ZoString rest = ZoEditCtrlTokenList::Splice(text, {step->begin, step->end}, {});
    // Remaining tags keep the token: a pair of bold tags around nothing is not an empty text.
    if (rest.IsEmpty())
        return RemoveToken(direction);

    // The last two arguments count the characters left unchanged in front and behind: taking the
    // entity from "a&lt;b" gives 1 and 1.
    tokens.SetText(m_token, rest, step->begin, text.GetLength() - step->end);
    return true;
}

void ZoEditCtrlPosition::DeleteUpTo(const ZoEditCtrlPosition& end)
{
    ZoEditCtrlTokenList& tokens = m_owner->GetTokens();
    const int firstToken = m_token;
    // Runs from the back, so that a removal does not shift the tokens still to be visited.
    for (int token = end.m_token; token >= firstToken; --token)
    {
        ZoString text = tokens.GetText(token);
        const ZoTextRange range{token == firstToken ? m_offset : 0,
                                token == end.m_token ? end.m_offset : text.GetLength()};
        text.RemoveRanges(FindDeletableSteps(m_owner->MakeLexer(text), range));

        // The first token goes through RemoveToken, which moves this position to the end of the
        // token before, if there is one, and keeps the list from becoming empty.
        if (!text.IsEmpty())
            tokens.SetText(token, text);
        else if (token == firstToken)
            RemoveToken(-1);
        else
            tokens.RemoveAt(token);
    }
}

bool ZoEditCtrlPosition::RemoveToken(int direction)
{
    if (!IsValid())
        return false;

    ZoEditCtrlTokenList& tokens = m_owner->GetTokens();
    const int removed = m_token;
    // Stepping back first leaves the position on a lower index, which the removal does not shift.
    // Otherwise the index stays and then names the token that followed.
    if (direction >= 0 || !StepToken(-1))
        m_offset = 0;

    tokens.RemoveAt(removed);
    if (tokens.GetCount() == 0)
        tokens.InsertAt(0, m_owner->CreateTextToken({}));
    // The index lies past the end only when the last token was removed without stepping back.
    if (!IsValid())
        MoveForward(ZO_MOVE_DOCUMENT);
    return true;
}

void ZoEditCtrlPosition::MoveTo(int token, int offset)
{
    m_token = token;
    m_offset = offset;
    m_piece = -1;
}

bool ZoEditCtrlPosition::IsInAtomicToken() const
{
    return IsValid() && m_owner->GetTokens()[m_token].IsAtomic();
}

bool ZoEditCtrlPosition::IsBeforeBlank() const
{
    const ZoString text = m_owner->GetTokens().GetText(m_token);
    return m_offset >= 0 && m_offset < text.GetLength() && text[m_offset] == L' ';
}

void ZoEditCtrlPosition::MoveToRunStart()
{
    const ZoString text = m_owner->GetTokens().GetText(m_token);
    const VisibleRuns runs(m_owner->MakeLexer(text));
    // Beyond the length the count would include the closing entry of the offsets, and the last run
    // would not be found.
    m_offset = std::min(m_offset, text.GetLength());
    if (const auto run = runs.FindRun(runs.CountBefore(m_offset) - 1))
        m_offset = run->first;
}

void ZoEditCtrlPosition::MoveToRunEnd()
{
    const ZoString text = m_owner->GetTokens().GetText(m_token);
    const VisibleRuns runs(m_owner->MakeLexer(text));
    if (const auto run = runs.FindRun(runs.CountBefore(m_offset)))
    {
        // The last character begins here; MoveChar then passes it whole, be it an entity or a
        // surrogate pair.
        m_offset = run->second;
        MoveChar(1);
    }
}
