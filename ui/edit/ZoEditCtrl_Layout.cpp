// The edit control's layout: the text's rectangle, the scroll bars and the ideal size.

#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoSkin.h"
#include "ui/window/ZoControlFrame.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kSearchFrameIndent = 4;
constexpr int kSingleLineInset = 1;
constexpr int kMultiLineInset = 4;
constexpr int kScratchExtraHeight = 32;
constexpr int kEditFrameHeight = 8;
constexpr int kDefaultSearchPadding = 10;
} // namespace

void ZoEditCtrl::OnLayout(CLayoutHelper& layout)
{
    const bool hadScrollbar = m_scrollbars.IsVerticalShown();
    LayoutAttachedLabels();
    m_layoutRect = layout.remaining;

    LayoutScrollbars(layout);
    if (HasDropDown())
        LayoutDropDownButton(layout);
    else if (m_windowOptions.frameStyle == ZO_EDIT_FRAME_SEARCH)
        layout.remaining.left += ZoScale(kSearchFrameIndent);
    layout.remaining = layout.remaining.Deflated(m_windowOptions.textInsets);

    const std::optional<ZoRect> menuStrip = ReserveSearchMenuButton(layout);
    if (!IsTextEmpty())
        LayoutClearOrGoButton(layout);

    layout.remaining = layout.remaining.Deflated(0, ZoScale(Options().multiLine ? kMultiLineInset : kSingleLineInset));
    SetTextRect(layout.remaining);
    UpdateScrollbars();
    if (menuStrip)
        PlaceSearchMenuButton(*menuStrip);

    EnsureVisible(GetSelection().GetCaret());
    m_repaintsTextOnly = InvalidateLaidOutText();
    // The caret that the change moved is repainted with the text, not in a paint of its own after it.
    UpdateCaret();

    // Without its bar, the text could not be scrolled back to the top.
    if (hadScrollbar && !m_scrollbars.IsVerticalShown())
        MoveCaretToStart();
}

// A layout pass ends by repainting the whole control and its children. After a change of the text, the lines that it
// touched have asked for their repaint already, and the scroll bar repaints itself when its values change.
void ZoEditCtrl::OnEndLayout()
{
    ZoControlWnd::OnEndLayout();
    m_skipsLayoutRepaint = std::exchange(m_repaintsTextOnly, false);
}

void ZoEditCtrl::Invalidate(bool updateNow, const ZoRect* rect, bool allChildren)
{
    if (std::exchange(m_skipsLayoutRepaint, false) && rect == nullptr && allChildren)
        return;
    ZoControlWnd::Invalidate(updateNow, rect, allChildren);
}

void ZoEditCtrl::LayoutScrollbars(CLayoutHelper& layout)
{
    if (m_scrollbars.Create(*this))
        AddScrollCallback(*m_scrollbars.GetVertical(), *this, &ZoEditCtrl::OnScrollbarNotify);

    // The bar's strip is kept even while it is hidden, so that the text does not wrap anew when it appears.
    m_scrollbars.GetHorizontal()->SetMode(ZoScrollbarMode::Never);
    m_scrollbars.GetVertical()->SetMode(Options().multiLine ? ZoScrollbarMode::Always : ZoScrollbarMode::Never);
    m_scrollbars.Layout(layout);
}

void ZoEditCtrl::UpdateScrollbars()
{
    if (!m_scrollbars.IsCreated())
        return;

    // The lines lie in client coordinates, from the text area's top, and the last one is the empty line that the layout
    // keeps below the text for the caret. The bar scrolls by as much as they reach below the text area, and hides
    // when they fit.
    const std::span<const ZoRect> lines = GetLayout().GetLines();
    const ZoRect& textRect = GetTextRect();
    const int lineHeight = GetTextFont().GetHeight();
    const int page = textRect.Height();
    const CScrollbarHelper::Axis vertical{.mode =
                                              Options().multiLine ? ZoScrollbarMode::Automatic : ZoScrollbarMode::Never,
                                          .range = lines.empty() ? 0 : lines.back().Bottom() - textRect.Bottom(),
                                          .position = GetScrollOffset().y,
                                          .page = page,
                                          .line = lineHeight};
    m_scrollbars.SetScrollInfo(*this, {.mode = ZoScrollbarMode::Never}, vertical,
                               CScrollbarHelper::VerticalStep::Lines);
}

void ZoEditCtrl::OnScrollbarNotify()
{
    SetScrollY(m_scrollbars.GetVertical()->GetPos());
    Invalidate(/*updateNow=*/true);
}

bool ZoEditCtrl::HasVScrollbar() const
{
    return m_windowOptions.alwaysReportVScrollbar || m_scrollbars.IsVerticalShown();
}

SIZE& ZoEditCtrl::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest*)
{
    const int lineHeight = GetTextFont().GetHeight();
    const int characterWidth = GetFont() ? GetFont()->GetAverageCharWidth() : 0;
    ZoSize size(characterWidth * m_windowOptions.idealWidthInCharacters,
                lineHeight * (Options().multiLine ? m_windowOptions.idealLineCount : 1));

    if (!m_windowOptions.fixedIdealSize)
    {
        if (GetLayoutCount() == 0 && GetLayout().GetPieces().empty())
        {
            CLayoutHelper scratch(ZoRect(0, 0, size.cx, lineHeight + ZoScale(kScratchExtraHeight)));
            OnLayout(scratch);
        }
        // The text decides the height; the ideal line count is only for a size that ignores the text.
        if (const std::optional<ZoSize> text = GetTextExtent())
            size = {std::max(size.cx, text->cx), text->cy};
    }

    size.cx += m_layoutRect.Width() - GetTextRect().Width();
    size.cy += std::max(GetFrameHeight(), m_layoutRect.Height() - GetTextRect().Height());
    size.cy = std::max(size.Height(), GetButtonHeight());
    return ideal = size;
}

std::optional<ZoSize> ZoEditCtrl::GetTextExtent() const
{
    const ZoEditCtrlLayout::PieceList pieces = GetLayout().GetPieces();
    if (pieces.empty())
        return std::nullopt;

    int right = 0;
    for (const ZoEditCtrlTextDrawPiece& piece : pieces)
        right = std::max(right, piece.x + piece.width);

    const std::span<const ZoRect> lines = GetLayout().GetLines();
    return ZoSize(right, lines[pieces.back().line].bottom - lines[pieces.front().line].top);
}

// What the frame needs above and below the text together.
int ZoEditCtrl::GetFrameHeight() const
{
    switch (m_windowOptions.frameStyle)
    {
    case ZO_EDIT_FRAME_EDIT:
        return ZoScale(kEditFrameHeight);
    case ZO_EDIT_FRAME_SEARCH:
        if (const IZoSkin* skin = GetHostSkin())
        {
            return skin->GetInt(L"Playerbar::Search", L"PaddingY", kDefaultSearchPadding, /*inherit=*/true,
                                /*inheritSection=*/true, /*isPixels=*/true);
        }
        return kDefaultSearchPadding;
    case ZO_EDIT_FRAME_COMBO:
        return GetEditFrameInsets().top + GetEditFrameInsets().bottom;
    default:
        return 0;
    }
}
