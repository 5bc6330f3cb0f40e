// The edit model's view: the document's ends, selecting, laying the text out, keeping the caret in view, and the
// caret's blink.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/HostServices.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/system/ZoRegKey.h"
#include "core/text/ZoNumberText.h"
#include "ui/window/ZoCallbackWnd.h"

#include <algorithm>

namespace
{
constexpr int kCaretWidth = 1;
constexpr int kFastestBlinkMs = 100;
constexpr int kSlowestBlinkMs = 1000;
constexpr int kDefaultBlinkMs = 530;
} // namespace

ZoEditCtrlPosition ZoEditCtrlData::GetDocumentStart()
{
    return ZoEditCtrlPosition(*this, 0, 0);
}

ZoEditCtrlPosition ZoEditCtrlData::GetDocumentEnd()
{
    ZoEditCtrlPosition end(*this);
    end.MoveForward(ZO_MOVE_DOCUMENT);
    return end;
}

// The part of one token that is selected. For a selection from token 1, offset 4, to token 3,
// offset 2, token 1 gives 4 to its length, token 2 all of it and token 3 0 to 2. Offsets outside
// the token are pulled back to its ends.
ZoTextRange ZoEditCtrlData::GetTokenSelectionRange(int token) const
{
    const ZoEditCtrlPosition& start = m_selection.GetStart();
    const ZoEditCtrlPosition& end = m_selection.GetEnd();
    if (!m_selection.HasSelection() || token < start.GetToken() || token > end.GetToken())
        return {};

    const int length = m_tokens.GetLength(token);
    return {token == start.GetToken() ? std::max(start.GetOffset(), 0) : 0,
            token == end.GetToken() ? std::min(end.GetOffset(), length) : length};
}

// The anchor goes to the start and the caret to the end, so extending the selection afterwards
// moves its end.
void ZoEditCtrlData::SelectAll()
{
    m_selection.MoveBackward(ZO_MOVE_DOCUMENT, ZoSelectionEnds::Anchor);
    m_selection.MoveForward(ZO_MOVE_DOCUMENT, ZoSelectionEnds::Caret);
    InvalidateWindow();
}

void ZoEditCtrlData::MoveCaretToStart()
{
    m_selection.MoveBackward(ZO_MOVE_DOCUMENT, ZoSelectionEnds::Both);
    InvalidateWindow();
}

void ZoEditCtrlData::MoveCaretToEnd()
{
    m_selection.MoveForward(ZO_MOVE_DOCUMENT, ZoSelectionEnds::Both);
    InvalidateWindow();
}

// Goes straight to the layout; Relayout would ask the window to lay itself out instead.
void ZoEditCtrlData::SetTextRect(const ZoRect& rect)
{
    m_textRect = rect;
    m_layout.LayoutText(m_textRect);
}

// A window lays out its buttons and its scroll bar with the text. A model on its own keeps the rectangle it was given.
void ZoEditCtrlData::Relayout()
{
    if (GetWindow())
    {
        GetWindow()->RecalcLayout();
    }
    else if (!m_textRect.IsEmpty())
    {
        // The layout comes first, because EnsureVisible reads its lines and pieces. An empty
        // rectangle has no room for text, so nothing is laid out for it.
        m_layout.LayoutText(m_textRect);
        EnsureVisible(m_selection.GetCaret());
    }
}

// False means that there was nothing to show, not that no scrolling was needed.
bool ZoEditCtrlData::EnsureVisible(const ZoEditCtrlPosition& position)
{
    if (!position.IsValid() || m_layout.GetPieces().empty())
        return false;

    const ZoEditCaretPlace place = position.GetCaretX();
    const int maxX = std::max(GetDocumentEnd().GetCaretX().x - m_textRect.Width(), 0);
    // Scrolls no further than needed. With a text area from 10 to 110 and no scrolling yet, a
    // caret at 150 gives 40, which puts it on the right edge; a caret at 50 leaves the offset at
    // 0.
    const int x = std::max(std::min(m_scrollOffset.X(), place.x - m_textRect.Left()), place.x - m_textRect.Right());
    const int y = m_options.multiLine ? GetScrollYToShow(m_layout.GetLines()[place.line]) : 0;

    if (const ZoPoint offset(std::clamp(x, 0, maxX), y); offset != m_scrollOffset)
    {
        m_scrollOffset = offset;
        UpdateScrollbars();
        InvalidateWindow();
    }
    return true;
}

// Keeps the line one font height away from the top and the bottom, where there is room for that.
int ZoEditCtrlData::GetScrollYToShow(const ZoRect& line) const
{
    int margin = GetTextFont().GetHeight();
    if (line.Height() > m_textRect.Height())
        margin = std::min(margin, line.Height() - m_textRect.Height());

    // The line is in client coordinates, as the text area is.
    const int least = line.bottom + margin - m_textRect.bottom;
    const int most = line.top - margin - m_textRect.top;
    // Any offset from least to most shows the line, and the nearest one is taken. For an area from
    // 0 to 100, a line from 120 to 140 and a margin of 20, they are 60 and 100: an offset of 0
    // becomes 60, and 150 becomes 100. If both cannot be met, the line's top wins.
    return std::max(std::min(std::max(m_scrollOffset.Y(), least), most), 0);
}

const IZoFont& ZoEditCtrlData::GetTextFont() const
{
    const ZoFontHolder font = GetFontHolder();
    return font ? *font.Get() : *GetHostFontFactory().GetDefaultFont();
}

void ZoEditCtrlData::UpdateCaret()
{
    if (!m_editing || m_layout.GetLines().empty())
        return;

    const ZoEditCaretPlace place = m_selection.GetCaret().GetCaretX();
    const int height = GetTextFont().GetHeight();
    // Centres the caret on its line: a centre at 50 and a height of 16 give a top of 42.
    // Subtracting the scroll offset then turns this into a place in the window.
    const ZoPoint origin(place.x, m_layout.GetLines()[place.line].Center().y - height / 2);
    const ZoRect rect(origin - m_scrollOffset, ZoSize(kCaretWidth, height));
    // A caret that has not moved keeps its blink phase.
    if (rect == m_caretRect)
        return;

    // Both places need repainting, the old one to erase the caret and the new one to draw it. The
    // blink then starts again with the caret lit, so it stays visible while it moves.
    InvalidateWindow(&m_caretRect);
    m_caretRect = rect;
    InvalidateWindow(&m_caretRect);
    StartCaretBlink();
}

void ZoEditCtrlData::StartCaretBlink()
{
    m_caretLit = true;
    if (GetWindow())
    {
        // Read at every start, so a changed system setting takes effect the next time the caret
        // moves.
        const ZoString rate = ZoRegKey(HKEY_CURRENT_USER, L"Control Panel\\Desktop").GetString(L"CursorBlinkRate");
        GetWindow()->SetTimer(ZO_EDIT_TIMER_CARET_BLINK, GetCaretBlinkPeriod(ZoTextToInt(rate)));
    }
}

void ZoEditCtrlData::StopCaretBlink()
{
    // The rectangle is invalidated before it is emptied, or the caret's last place would not be
    // repainted. Being empty, it also differs from the next one that UpdateCaret computes, which
    // starts the blink again.
    InvalidateWindow(&m_caretRect);
    m_caretRect = {};
    if (GetWindow())
        GetWindow()->KillTimer(ZO_EDIT_TIMER_CARET_BLINK);
}

void ZoEditCtrlData::OnCaretBlinkTimer()
{
    m_caretLit = !m_caretLit;
    InvalidateWindow(&m_caretRect);
}

// 50 becomes 100 and 5000 becomes 1000; zero or less gives the default of 530.
int ZoEditCtrlData::GetCaretBlinkPeriod(int configuredMs)
{
    return configuredMs > 0 ? std::clamp(configuredMs, kFastestBlinkMs, kSlowestBlinkMs) : kDefaultBlinkMs;
}

void ZoEditCtrlData::InvalidateWindow(const ZoRect* rect)
{
    // An empty rectangle is dropped, as when the caret had no earlier place; a null one is passed
    // on.
    if (GetWindow() && !(rect && rect->IsEmpty()))
        GetWindow()->Invalidate(/*updateNow=*/false, rect);
}
