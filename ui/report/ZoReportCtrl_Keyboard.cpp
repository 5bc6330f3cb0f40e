// The report control's keys: moving the caret, selecting, branches, Enter and Space, and type-ahead.

#include "ui/report/ZoReportCtrl.h"

#include "core/text/ZoStringGlobals.h"
#include "ui/report/ZoReportItemProbe.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"

#include <algorithm>
#include <climits>
#include <cwctype>

namespace
{
constexpr int kTypingTickMs = 50;
// A character typed within this time of the last one extends the search text.
constexpr int kTypingWindowMs = 1250;

// Beyond Latin-1, every character that the system knows counts, not only those with a class.
bool IsTypedText(wchar_t character)
{
    constexpr std::wctype_t kTextClasses = C1_UPPER | C1_LOWER | C1_DIGIT | C1_PUNCT | C1_BLANK | C1_ALPHA | C1_DEFINED;
    return character <= UCHAR_MAX ? ZoStringGlobals::IsPrintable(character)
                                  : std::iswctype(character, kTextClasses) != 0;
}

bool IsMoveKey(UINT key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT || key == VK_PRIOR || key == VK_NEXT;
}

// Siblings may share one cell, and a step between those would not move sideways. A null sibling
// counts as no other cell.
bool IsInOtherCell(const ZoReportCtrlItem* sibling, const ZoReportCtrlItem& item)
{
    return (sibling != nullptr) && (sibling->GetRow() != item.GetRow() || sibling->GetColumn() != item.GetColumn());
}
} // namespace

// Space is wanted only while it has a meaning here: with check boxes, during a type-ahead search
// or with Ctrl. OnSpaceKey tests the same three cases.
bool ZoReportCtrl::WantsKey(UINT key) const
{
    if (key == VK_SPACE)
        return IsToggleSelectMode();
    return IsMoveKey(key) || key == VK_HOME || key == VK_END || key == VK_RETURN;
}

bool ZoReportCtrl::IsToggleSelectMode() const
{
    return GetCheckBoxes() || m_typingPauseMs || ZoIsKeyDown(VK_CONTROL);
}

// A key that the control handled is not passed on, and one that cost the control its life is not either.
void ZoReportCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // While an item is edited, or about to be, the keys go to the base class and neither move the
    // caret nor search.
    if (!IsEditing(PendingEdit::Included))
    {
        const ZoSurvived<bool> handled = HandleKey(key, KeyInput::Key);
        if (handled.IsGone() || handled.Value())
            return;
    }
    ZoReportCtrlDraw::OnKeyDown(key, repeat, flags);
}

void ZoReportCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    // Enter and Space have already gone through OnKeyDown, so their characters skip HandleKey.
    // Otherwise a space typed during a search would enter the search text twice.
    const bool cameAsKey = character == L'\n' || character == L'\r' || character == L' ';
    if (!cameAsKey && !IsEditing(PendingEdit::Included))
    {
        const ZoSurvived<bool> handled = HandleKey(character, KeyInput::Character);
        if (handled.IsGone() || handled.Value())
            return;
    }
    ZoReportCtrlDraw::OnChar(character, repeat, flags);
}

// A key that cost the control its life was handled: no path that calls out answers false.
bool ZoReportCtrl::OnKeyDown(UINT key, KeyInput input)
{
    const bool isCharacter = input == KeyInput::Character;
    if (key == VK_SPACE && !isCharacter)
    {
        const ZoSurvived<bool> handled = OnSpaceKey();
        return handled.IsGone() || handled.Value();
    }
    // Characters must be taken before the key tests below, because their codes overlap: '$' is
    // 0x24, which is also VK_HOME, and '&' is 0x26, which is VK_UP.
    if (isCharacter && IsTypedText(static_cast<wchar_t>(key)))
    {
        const ZoSurvived<bool> handled = TypeAhead(static_cast<wchar_t>(key));
        return handled.IsGone() || handled.Value();
    }

    // The slot ends with the key's act.
    if (key == VK_HOME)
        static_cast<void>(OnHomeKey());
    else if (key == VK_END)
        static_cast<void>(OnEndKey());
    else if (key == VK_RETURN)
        static_cast<void>(OnEnterKey());
    else if (IsMoveKey(key))
        static_cast<void>(OnMoveKey(key));
    else
        return false;
    return true;
}

ZoSurvived<bool> ZoReportCtrl::HandleKey(UINT key, KeyInput input)
{
    // The key's act can run handlers that destroy the control. The probe turns that into Gone, so
    // that the message handlers return without touching a member or calling the base class.
    return ZoWatched(ZoWndDeleteProbe(this), [&] { return OnKeyDown(key, input); });
}

// Check boxes come first, then a running search, then Ctrl+Space. With check boxes the key counts
// as handled even if nothing is selected.
ZoSurvived<bool> ZoReportCtrl::OnSpaceKey()
{
    if (GetCheckBoxes())
    {
        if (ZoReportCtrlItem* item = GetFirstSelectedItem(); item && ToggleCheck(*item) == ZoFate::Gone)
            return ZoSurvived<bool>::Gone();
        return true;
    }
    // Within a search the space is text, so that "new y" can be typed; it cannot start a search.
    if (m_typingPauseMs)
        return TypeAhead(L' ');
    if (!ZoIsKeyDown(VK_CONTROL))
        return false;

    const ZoReportItemProbe probe(*this);
    static_cast<void>(SelectItem(GetAnchor(), {.others = ReportOtherItems::Keep, .state = ReportSelect::Toggle}));
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return true;
}

ZoSurvived<bool> ZoReportCtrl::TypeAhead(wchar_t character)
{
    if (ZoIsKeyDown(VK_CONTROL))
        return false;

    // No counter means that the last search has ended, so the text starts anew. Typing "a" and
    // then "b" within the window searches for "ab"; after it, for "b".
    if (!m_typingPauseMs)
        m_typedText = ZoString();
    m_typedText += character;
    // Each character restarts the count, so the window runs from the last one typed. The counter
    // is an optional and tests true even at 0.
    m_typingPauseMs = 0;
    SetTimer(REPORT_TIMER_TYPING, kTypingTickMs);

    // A derived control may match by an item's index, which the layout finds, and the pass may cost the control its
    // life. So it runs before the walk, which could not stop in time.
    if (UpdateLayout() == ZoFate::Gone)
        return ZoSurvived<bool>::Gone();
    const ZoSurvived<ZoReportCtrlItem*> found = TypeAheadFind(m_typedText, GetFirstSelectedItem());
    if (found.IsGone())
        return ZoSurvived<bool>::Gone();
    ZoReportCtrlItem* match = found.Value();
    if (!match)
        return true;

    const ZoReportItemProbe probe(*this, match);
    static_cast<void>(SelectItem(match, {.ensureVisible = false}));
    // Selecting may delete the match, so it is revealed only if it is still there. SelectItem was
    // told not to scroll, because Reveal brings the item into view together with its children.
    if (!probe.IsItemGone() && Reveal(match, {.withChildren = true}).IsGone())
        return ZoSurvived<bool>::Gone();
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return true;
}

void ZoReportCtrl::OnTypingTick()
{
    // Each tick adds 50 ms. The 25th tick without a new character reaches 1250, which ends the
    // search and stops the timer.
    if (m_typingPauseMs)
    {
        *m_typingPauseMs += kTypingTickMs;
        if (*m_typingPauseMs < kTypingWindowMs)
            return;
    }

    m_typingPauseMs.reset();
    KillTimer(REPORT_TIMER_TYPING);
}

ZoFate ZoReportCtrl::OnHomeKey()
{
    const ZoWndDeleteProbe probe(this);
    if (ZoIsKeyDown(VK_SHIFT))
    {
        static_cast<void>(SelectRange(GetRoot().GetFirstChild(), ReportOtherItems::Deselect));
        return probe.Fate();
    }

    if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Gone)
        return ZoFate::Gone;
    if (UpdateLayout() == ZoFate::Alive)
        static_cast<void>(SelectItem(FirstSelectableItem()));
    // Covers both the layout pass and the selection, whose results were not looked at.
    if (probe.IsGone())
        return ZoFate::Gone;
    // The first selectable item may have others above it that cannot be selected, so the view goes
    // to the very top rather than just to that item.
    static_cast<void>(ScrollTo(kKeepScroll, 0, ReportScroll::Animate));
    return probe.Fate();
}

ZoFate ZoReportCtrl::OnEndKey()
{
    const ZoWndDeleteProbe probe(this);
    // The last item that can be reached without opening a branch; children of a collapsed item do
    // not count.
    ZoReportCtrlItem* last = GetRoot().GetLastDescendant(ReportWalk::Expanded);
    if (ZoIsKeyDown(VK_SHIFT))
        static_cast<void>(SelectRange(last, ReportOtherItems::Deselect));
    else
        static_cast<void>(SelectItem(last));
    return probe.Fate();
}

ZoFate ZoReportCtrl::OnEnterKey()
{
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;
    ZoReportCtrlItem* item = GetFirstSelectedItem();
    if (!item)
        return ZoFate::Alive;

    if (ActivateItem(item, ScreenToClient(GetItemActivatePoint(item)), /*byKeyboard=*/true) == ZoFate::Gone)
        return ZoFate::Gone;
    return ZoWatched(ZoWndDeleteProbe(this), [&] { SetFocus(); });
}

ZoFate ZoReportCtrl::OnMoveKey(UINT key)
{
    if (UpdateLayout() == ZoFate::Gone)
        return ZoFate::Gone;

    // The caret leads; without one the first selected item does, and with neither, a move key goes
    // to the first selectable item.
    ZoReportCtrlItem* current = GetCaret() ? GetCaret() : GetFirstSelectedItem();
    ZoFate moved = ZoFate::Alive;
    if (!current)
        moved = MoveCaretTo(FirstSelectableItem());
    else if ((key == VK_LEFT || key == VK_RIGHT) && !GetCellNavigation())
        moved = OnBranchKey(key, *current);
    else
        moved = MoveCaretTo(FindMoveTarget(key, *current));
    if (moved == ZoFate::Gone)
        return ZoFate::Gone;

    // A held key repeats faster than idle painting would follow.
    return ZoWatched(ZoWndDeleteProbe(this), [&] { UpdateNow(); });
}

// Left and Right as a tree takes them.
ZoFate ZoReportCtrl::OnBranchKey(UINT key, ZoReportCtrlItem& current)
{
    // Right opens the branch, with Shift the whole subtree. Left closes an open branch, or else
    // goes to the parent; on a closed top-level item it does nothing.
    const ZoWndDeleteProbe probe(this);
    if (key == VK_RIGHT)
    {
        const ZoReportItemProbe itemProbe(*this, &current);
        static_cast<void>(ExpandItem(&current, ReportExpand::Expand));
        if (ZoIsKeyDown(VK_SHIFT) && !itemProbe.IsItemGone())
            static_cast<void>(ExpandSubtree(current));
    }
    else if (current.IsExpanded())
    {
        static_cast<void>(ExpandItem(&current, ReportExpand::Collapse));
    }
    else if (!current.IsTopLevel())
    {
        static_cast<void>(SelectItem(current.GetParent()));
    }
    return probe.Fate();
}

ZoReportCtrlItem* ZoReportCtrl::FindMoveTarget(UINT key, ZoReportCtrlItem& current)
{
    switch (key)
    {
    case VK_LEFT:
        if (IsInOtherCell(current.GetPrevSibling(), current))
            return current.GetPrevSibling();
        // With no cell to the left, the step goes to the parent; a top-level item stays where it
        // is.
        return current.IsTopLevel() ? &current : current.GetParent();

    case VK_RIGHT:
        return IsInOtherCell(current.GetNextSibling(), current) ? current.GetNextSibling() : &current;

    case VK_PRIOR:
    case VK_NEXT:
    {
        const ZoReportVisibleRows rows = GetVisibleRows();
        // With rows 10 to 29 in view, a page is 19 rows, one less than is visible. With a single
        // row the difference is 0, and the lower limit of 1 keeps the key moving.
        const int page = std::max(rows.lastRow - rows.firstRow, 1);
        return MoveByRows(&current, key == VK_PRIOR ? -page : page);
    }

    default:
        return MoveByRows(&current, key == VK_UP ? -1 : 1);
    }
}

ZoFate ZoReportCtrl::MoveCaretTo(ZoReportCtrlItem* target)
{
    // Shift extends the range to the target, Ctrl moves only the anchor and the caret, and without
    // either the target is selected.
    const ZoWndDeleteProbe probe(this);
    if (ZoIsKeyDown(VK_SHIFT))
    {
        static_cast<void>(SelectRange(target, ReportOtherItems::Deselect));
        return probe.Fate();
    }
    if (ZoIsKeyDown(VK_CONTROL))
    {
        if (RaiseChange(REPORT_CHANGE_BEGIN) == ZoFate::Gone)
            return ZoFate::Gone;
        SetAnchorAndCaret(target);
        return probe.Fate();
    }

    // Walking through a tree must not open every branch on the way. The option is the object's, and comes back
    // also when only the window was destroyed.
    const bool autoExpand = GetAutoExpand();
    SetAutoExpand(false);
    static_cast<void>(SelectItem(target));
    if (probe.IsDeleted())
        return ZoFate::Gone;
    SetAutoExpand(autoExpand);
    return probe.Fate();
}
