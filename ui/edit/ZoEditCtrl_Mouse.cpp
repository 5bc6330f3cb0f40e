// The edit control's mouse: presses, drags, clicks on links, the wheel and touch scrolling, and the cursor shown.

#include "ui/edit/ZoEditCtrl.h"

#include "ui/controls/ZoButton.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndDeleteProbe.h"

void ZoEditCtrl::OnLButtonDown(const ZoPoint& point)
{
    const ZoWndDeleteProbe probe(this);
    ZoControlWnd::OnLButtonDown(point);
    if (!probe.IsGone() && !ControlFromPoint(point, ZoHitMode::Click, {.useCapture = true}))
        static_cast<void>(ClickText(point, ZoEditCtrlPosition(*this, point, kHitExact)));
}

ZoSurvived<bool> ZoEditCtrl::ClickText(const ZoPoint& point, const ZoEditCtrlPosition& position)
{
    const ZoWndDeleteProbe probe(this);
    const bool answer = OnLinkClick(point, position);
    if (probe.IsGone())
        return ZoSurvived<bool>::Gone();
    return answer;
}

bool ZoEditCtrl::OnLinkClick(const ZoPoint& point, const ZoEditCtrlPosition& position)
{
    if (const std::optional<ZoEditCtrlTextDrawPiece> link = GetLinkAt(position))
    {
        ZoEditCtrlMarkupReader openTags;
        GetTagsAtPiece(*link, openTags);
        return OpenLink(point, position, openTags);
    }

    const ZoWndDeleteProbe probe(this);
    if (IsEditing())
    {
        GetSelection().SetFromPoint(point, ZoIsKeyDown(VK_SHIFT) ? ZoSelectionEnds::Caret : ZoSelectionEnds::Both);
        Invalidate();
        SetFocus();
    }
    else
    {
        ActivateEditing(ZoEditCtrlPosition(*this, point, kHitNearest), ZoEditSelectMode::Default);
    }

    if (!probe.IsGone())
    {
        BeginDragSelection();
        SetCapture();
    }
    return true;
}

void ZoEditCtrl::OnLButtonUp(const ZoPoint& point)
{
    EndDragSelection();
    ZoControlWnd::OnLButtonUp(point);
}

void ZoEditCtrl::EndMouseCapture()
{
    // A button or the scroll bar that holds the mouse does so through this control, and lets go by itself.
    if (!GetCaptureControl())
        ReleaseCapture();
}

void ZoEditCtrl::OnLButtonDblClk(const ZoPoint&)
{
    // Selecting a word of a password would reveal where it ends.
    const ZoEditMoveMode mode = Options().password ? ZO_MOVE_DOCUMENT : ZO_MOVE_RUN;
    GetSelection().MoveBackward(mode, ZoSelectionEnds::Anchor);
    GetSelection().MoveForward(mode, ZoSelectionEnds::Caret);
    Invalidate();
}

void ZoEditCtrl::OnLButtonTripleClick(const ZoPoint&)
{
    SelectAll();
}

void ZoEditCtrl::OnMouseMove(const ZoPoint& point)
{
    if (IsDragSelecting())
        GetSelection().SetFromPoint(point, ZoSelectionEnds::Caret);

    if (IsDragSelecting() || m_windowOptions.frameStyle == ZO_EDIT_FRAME_COMBO)
    {
        Invalidate();
    }
    else
    {
        // The highlight of a link follows the mouse.
        InvalidateLineAt(GetLastMousePoint());
        InvalidateLineAt(point);
    }
    ZoControlWnd::OnMouseMove(point);
}

void ZoEditCtrl::OnMouseEnter(const ZoPoint&)
{
    Invalidate();
}

void ZoEditCtrl::OnMouseLeave()
{
    Invalidate();
    ZoControlWnd::OnMouseLeave();
}

void ZoEditCtrl::OnMouseWheel(short delta, const ZoPoint& point)
{
    if (!m_scrollbars.IsVerticalShown())
        return ZoControlWnd::OnMouseWheel(delta, point);

    const ZoWndDeleteProbe probe(this);
    m_scrollbars.GetVertical()->ScrollByWheel(delta);
    if (!probe.IsGone())
        UpdateScrollbars();
}

void ZoEditCtrl::OnTouchScroll(int deltaY)
{
    SetScrollY(GetScrollOffset().y + deltaY);
    Invalidate();
}

UINT ZoEditCtrl::GetCursorId(const ZoPoint& point)
{
    if (m_goButton && m_goButton->HitTestFromParent(point, ZoHitMode::Locate))
        return ZoCursorId::kIBeam;
    if (ControlFromPoint(point, ZoHitMode::Move, {.useCapture = true}))
        return ZoCursorId::kArrow;

    const ZoEditCtrlPosition position(*this, point, kHitExact);
    if (GetLinkAt(position) || (position.IsValid() && GetTokens()[position.GetToken()].IsCustom()))
        return ZoCursorId::kHand;

    const bool takesCaret = GetTokens().GetCount() > 0 && Options().readOnly != ZoEditReadOnly::DisplayOnly;
    return takesCaret ? ZoCursorId::kIBeam : ZoCursorId::kArrow;
}

std::optional<ZoEditCtrlTextDrawPiece> ZoEditCtrl::GetLinkAt(const ZoEditCtrlPosition& position) const
{
    const std::optional<ZoEditCtrlTextDrawPiece> piece = GetLayout().GetPiece(position.GetPiece());
    return piece && piece->IsLink(ZoIsKeyDown(VK_CONTROL)) ? piece : std::nullopt;
}
