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

bool IsInOtherCell(const ZoReportCtrlItem* sibling, const ZoReportCtrlItem& item)
{
    return (sibling != nullptr) && (sibling->GetRow() != item.GetRow() || sibling->GetColumn() != item.GetColumn());
}
} // namespace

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

void ZoReportCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (IsEditing(PendingEdit::Included) || !OnKeyDown(key, KeyInput::Key))
        ZoReportCtrlDraw::OnKeyDown(key, repeat, flags);
}

void ZoReportCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    const bool cameAsKey = character == L'\n' || character == L'\r' || character == L' ';
    if (cameAsKey || IsEditing(PendingEdit::Included) || !OnKeyDown(character, KeyInput::Character))
        ZoReportCtrlDraw::OnChar(character, repeat, flags);
}

bool ZoReportCtrl::OnKeyDown(UINT key, KeyInput input)
{
    const bool isCharacter = input == KeyInput::Character;
    if (key == VK_SPACE && !isCharacter)
        return OnSpaceKey();
    if (isCharacter && IsTypedText(static_cast<wchar_t>(key)))
        return TypeAhead(static_cast<wchar_t>(key));

    if (key == VK_HOME)
        OnHomeKey();
    else if (key == VK_END)
        OnEndKey();
    else if (key == VK_RETURN)
        OnEnterKey();
    else if (IsMoveKey(key))
        OnMoveKey(key);
    else
        return false;
    return true;
}

bool ZoReportCtrl::OnSpaceKey()
{
    if (GetCheckBoxes())
    {
        if (ZoReportCtrlItem* item = GetFirstSelectedItem())
            ToggleCheck(*item);
        return true;
    }
    if (m_typingPauseMs)
        return TypeAhead(L' ');
    if (!ZoIsKeyDown(VK_CONTROL))
        return false;

    static_cast<void>(SelectItem(GetAnchor(), {.others = ReportOtherItems::Keep, .state = ReportSelect::Toggle}));
    return true;
}

bool ZoReportCtrl::TypeAhead(wchar_t character)
{
    if (ZoIsKeyDown(VK_CONTROL))
        return false;

    if (!m_typingPauseMs)
        m_typedText = ZoString();
    m_typedText += character;
    m_typingPauseMs = 0;
    SetTimer(REPORT_TIMER_TYPING, kTypingTickMs);

    // A derived control may match by an item's index, which the layout finds, and the pass may cost the control its
    // life. So it runs before the walk, which could not stop in time.
    if (UpdateLayout() == ZoFate::Gone)
        return true;
    const ZoSurvived<ZoReportCtrlItem*> found = TypeAheadFind(m_typedText, GetFirstSelectedItem());
    ZoReportCtrlItem* match = found.IsGone() ? nullptr : found.Value();
    if (!match)
        return true;

    const ZoReportItemProbe probe(*this, match);
    static_cast<void>(SelectItem(match, {.ensureVisible = false}));
    if (!probe.IsItemGone())
        static_cast<void>(Reveal(match, {.withChildren = true}));
    return true;
}

void ZoReportCtrl::OnTypingTick()
{
    if (m_typingPauseMs)
    {
        *m_typingPauseMs += kTypingTickMs;
        if (*m_typingPauseMs < kTypingWindowMs)
            return;
    }

    m_typingPauseMs.reset();
    KillTimer(REPORT_TIMER_TYPING);
}

void ZoReportCtrl::OnHomeKey()
{
    if (ZoIsKeyDown(VK_SHIFT))
    {
        static_cast<void>(SelectRange(GetRoot().GetFirstChild(), ReportOtherItems::Deselect));
        return;
    }

    const ZoWndDeleteProbe probe(this);
    OnChange(REPORT_CHANGE_BEGIN);
    if (UpdateLayout() == ZoFate::Alive)
        static_cast<void>(SelectItem(FirstSelectableItem()));
    if (!probe.IsGone())
        static_cast<void>(ScrollTo(kKeepScroll, 0, ReportScroll::Animate));
}

void ZoReportCtrl::OnEndKey()
{
    ZoReportCtrlItem* last = GetRoot().GetLastDescendant(ReportWalk::Expanded);
    if (ZoIsKeyDown(VK_SHIFT))
        static_cast<void>(SelectRange(last, ReportOtherItems::Deselect));
    else
        static_cast<void>(SelectItem(last));
}

void ZoReportCtrl::OnEnterKey()
{
    ZoReportCtrlItem* item = UpdateLayout() == ZoFate::Alive ? GetFirstSelectedItem() : nullptr;
    if (!item)
        return;

    const ZoWndDeleteProbe probe(this);
    OnItemActivate(item, ScreenToClient(GetItemActivatePoint(item)), /*byKeyboard=*/true);
    if (!probe.IsGone())
        SetFocus();
}

void ZoReportCtrl::OnMoveKey(UINT key)
{
    if (UpdateLayout() == ZoFate::Gone)
        return;

    const ZoWndDeleteProbe probe(this);
    ZoReportCtrlItem* current = GetCaret() ? GetCaret() : GetFirstSelectedItem();
    if (!current)
        MoveCaretTo(FirstSelectableItem());
    else if ((key == VK_LEFT || key == VK_RIGHT) && !GetCellNavigation())
        OnBranchKey(key, *current);
    else
        MoveCaretTo(FindMoveTarget(key, *current));

    // A held key repeats faster than idle painting would follow.
    if (!probe.IsGone())
        UpdateNow();
}

// Left and Right as a tree takes them.
void ZoReportCtrl::OnBranchKey(UINT key, ZoReportCtrlItem& current)
{
    if (key == VK_RIGHT)
    {
        const ZoReportItemProbe probe(*this, &current);
        static_cast<void>(ExpandItem(&current, ReportExpand::Expand));
        if (ZoIsKeyDown(VK_SHIFT) && !probe.IsItemGone())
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
}

ZoReportCtrlItem* ZoReportCtrl::FindMoveTarget(UINT key, ZoReportCtrlItem& current)
{
    switch (key)
    {
    case VK_LEFT:
        if (IsInOtherCell(current.GetPrevSibling(), current))
            return current.GetPrevSibling();
        return current.IsTopLevel() ? &current : current.GetParent();

    case VK_RIGHT:
        return IsInOtherCell(current.GetNextSibling(), current) ? current.GetNextSibling() : &current;

    case VK_PRIOR:
    case VK_NEXT:
    {
        const ZoReportVisibleRows rows = GetVisibleRows();
        const int page = std::max(rows.lastRow - rows.firstRow, 1);
        return MoveByRows(&current, key == VK_PRIOR ? -page : page);
    }

    default:
        return MoveByRows(&current, key == VK_UP ? -1 : 1);
    }
}

void ZoReportCtrl::MoveCaretTo(ZoReportCtrlItem* target)
{
    if (ZoIsKeyDown(VK_SHIFT))
    {
        static_cast<void>(SelectRange(target, ReportOtherItems::Deselect));
        return;
    }
    if (ZoIsKeyDown(VK_CONTROL))
    {
        OnChange(REPORT_CHANGE_BEGIN);
        SetAnchorAndCaret(target);
        return;
    }

    // Walking through a tree must not open every branch on the way.
    const ZoWndDeleteProbe probe(this);
    const bool autoExpand = GetAutoExpand();
    SetAutoExpand(false);
    static_cast<void>(SelectItem(target));
    if (!probe.IsDeleted())
        SetAutoExpand(autoExpand);
}
