// Painting the laid-out text piece by piece, with the link under the mouse.

#include "ui/edit/model/ZoEditCtrlLayout.h"

#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoImage.h"
#include "ui/edit/model/ZoEditCtrlData.h"
#include "ui/window/ZoKeyboard.h"

#include <map>

namespace
{
// Paints the stored pieces that fall inside the clip, in one pass from first to last. PaintText
// turns the clip into layout coordinates, settles for each piece its spelling, selection and link
// highlight, and hands it to PaintPiece to draw. The spelling result goes back into the store, so
// a later paint need not ask again while the stored flags last. PaintText also sets m_controlFont,
// which PaintPiece falls back on, so that has to happen first.
constexpr std::uint32_t kSpellMarkColor = 0xFFFF0000;

// Marks the pieces of misspelled words during one paint, and asks the checker about each word only once.
class SpellMarker
{
public:
    explicit SpellMarker(const ZoEditCtrlData& model) : m_model(model) {}

    void Check(ZoEditCtrlTextDrawPiece& piece)
    {
        if (!m_model.GetSpellChecker() || (piece.flags & ZO_PIECE_SPELL_CHECKED) != 0)
            return;

        // Set before the word is looked up, so that a piece outside any word is not examined again
        // either.
        piece.flags |= ZO_PIECE_SPELL_CHECKED;
        const std::optional<ZoTextToken> word = m_model.GetWordAt(piece);
        if (!word)
            return;

        // A new entry starts as false and is filled in once; the other pieces of the word find it
        // by the same token and start. A word of five pieces costs one call of the checker.
        const auto [verdict, isNew] = m_misspelled.try_emplace({piece.token, word->start});
        if (isNew)
            verdict->second = !m_model.GetSpellChecker()->Check(m_model.MakeLexer(word->text).GetVisibleText());
        if (verdict->second)
            piece.flags |= ZO_PIECE_MISSPELLED;
    }

private:
    const ZoEditCtrlData& m_model;
    std::map<std::pair<int, int>, bool> m_misspelled; // by token and start of the word
};

void DrawSpellMark(IZoImage& canvas, const ZoRect& rect)
{
    // The test uses x itself and not the distance from rect.left, so the dots keep their rhythm
    // across neighbouring pieces: 3 to 8 sets 4 and 6, and a piece from 8 goes on with 8.
    for (int x = rect.left; x < rect.right; ++x)
    {
        if (x % 2 == 0)
            canvas.SetPixel(x, rect.bottom - 1, kSpellMarkColor);
    }
}
} // namespace

void ZoEditCtrlLayout::PaintText(IZoImage& canvas, ZoPoint mouse)
{
    const ZoPoint scroll = m_owner.GetScrollOffset();
    const ZoPoint toCanvas = canvas.GetDrawOffset() - scroll;
    ZoRect clip;
    canvas.GetClipRect(clip);
    // Pieces are stored without scrolling: with a scroll of 100 down, a clip from 0 to 50 looks
    // for pieces between 100 and 150.
    clip = clip.Shifted(scroll);
    m_controlFont = &m_owner.GetTextFont();

    const auto [linkFirst, linkLast] = FindHoveredLink(mouse);
    const auto [first, last] = FindPiecesBetween(clip.top, clip.bottom);
    SpellMarker spellMarker(m_owner);
    int token = -1;
    ZoTextRange selected;
    for (int index = first; index < last; ++index)
    {
        Piece piece = GetStoredPiece(index);
        if (piece.x > clip.right || piece.x + piece.width < clip.left)
            continue;

        // A selection shows only while the control is editing.
        if (std::exchange(token, piece.token) != piece.token && m_owner.IsEditing())
            selected = m_owner.GetTokenSelectionRange(token);

        spellMarker.Check(piece);
        // The piece is a copy, so the flags must be added to the stored one or the next paint
        // would check it again.
        m_store[GetStoreIndex(index)].flags |= piece.flags & (ZO_PIECE_SPELL_CHECKED | ZO_PIECE_MISSPELLED);
        PaintPiece(
            piece, canvas, piece.GetRect(m_lines[piece.line]).Shifted(toCanvas),
            {.selected = selected.Contains(piece.offset), .highlighted = index >= linkFirst && index < linkLast});
    }
}

// The indexes of the run of link pieces under the mouse.
std::pair<int, int> ZoEditCtrlLayout::FindHoveredLink(ZoPoint mouse) const
{
    const PieceList pieces = GetPieces();
    const int hit = ZoEditCtrlPosition(m_owner, mouse, kHitExact).GetPiece();
    // The empty pair is 0 and 0, a range that holds no index, so PaintText highlights nothing.
    if (hit < 0)
        return {};

    const bool ctrlDown = ZoIsKeyDown(VK_CONTROL);
    if (!pieces[hit].IsLink(ctrlDown))
        return {};

    int first = hit;
    while (first > 0 && pieces[first - 1].IsLink(ctrlDown))
        --first;
    int last = hit;
    while (last < std::ssize(pieces) && pieces[last].IsLink(ctrlDown))
        ++last;
    return {first, last};
}

void ZoEditCtrlLayout::PaintPiece(const Piece& piece, IZoImage& canvas, const ZoRect& rect, PieceLook look) const
{
    if (rect.IsEmpty())
        return;

    const ZoEditCtrlColors& colors = m_owner.Colors();
    const ZoEditCtrlTextDrawFormat& format = *piece.format;
    COLORREF color = format.GetColor() == kEditColorUnset ? colors.text : format.GetColor();
    if (look.selected)
    {
        canvas.FillRect(rect, colors.selectionBackground);
        color = colors.selectedText;
    }
    else if (look.highlighted)
    {
        color = colors.linkHighlight;
    }

    const IZoFont* font = format.GetFont() ? format.GetFont() : m_controlFont;
    const auto [ch, ch2] = GetShownCharacter(piece);
    font->DrawText(canvas, ZoGetShownText(ch, ch2).data(), rect, color, ZoTextFlags::kNone, kOpaque, /*shadowColor=*/0,
                   kTransparent, /*shadowOffset=*/0, format.IsUnderlined());

    // Drawn last, because the selection background would otherwise cover the dots.
    if ((piece.flags & ZO_PIECE_MISSPELLED) != 0)
        DrawSpellMark(canvas, rect);
}
