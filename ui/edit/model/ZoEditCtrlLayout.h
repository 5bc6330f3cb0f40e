#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "ui/edit/model/ZoEditCtrlTextDrawFormat.h"
#include "ui/edit/model/ZoEditCtrlTextDrawPiece.h"
#include "ui/edit/model/ZoEditCtrlTokenList.h"

#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class IZoImage;
class ZoEditCtrlData;

// Turns the tokens of an edit control into draw pieces on lines, and paints them. It is a member of the model, and
// owns the pieces and their formats. Its coordinates are the control's client coordinates before scrolling.
class ZoEditCtrlLayout
{
public:
    using Piece = ZoEditCtrlTextDrawPiece;

    explicit ZoEditCtrlLayout(ZoEditCtrlData& owner) : m_owner(owner) {}
    ZoEditCtrlLayout(const ZoEditCtrlLayout&) = delete;
    ZoEditCtrlLayout& operator=(const ZoEditCtrlLayout&) = delete;

    void LayoutText(const ZoRect& rect);
    int GetLayoutCount() const { return m_layoutCount; }

    // Forgets the sizes measured in the control's font.
    void ClearSizeCache() { m_baseFormat.ClearSizeCache(); }

    // False before the first layout, and from a change of the text until the next. There are no pieces or lines then.
    bool IsCurrent() const;

    // In text order.
    std::span<const Piece> GetPieces() const;

    // Null for an index that names no piece.
    const Piece* GetPiece(int index) const;

    // From the top. A multi-line control has one more line below its text.
    std::span<const ZoRect> GetLines() const;

    // The index of the first piece at or after that place in the text; the number of pieces if there is none.
    int FindPiece(int token, int offset) const;

    // The piece's offset in its token; for a label, that of its field's end.
    int GetTextOffset(int pieceIndex) const;

    // The indexes of the pieces on the lines that reach into the band from `top` to `bottom`.
    std::pair<int, int> FindPiecesBetween(int top, int bottom) const;

    // Paints the pieces that meet the canvas's clip, checking their spelling on the way. The mouse is in client
    // coordinates.
    void PaintText(IZoImage& canvas, ZoPoint mouse);

    // For tokens, while they are being laid out.
    const ZoEditCtrlOptions& GetOptions() const;
    ZoEditCtrlTextDrawFormat& GetFormat(const ZoEditCtrlTextStyle& style);
    void ReservePieces(int count);

    // Measures the piece and appends it. Without a format it takes the base format.
    void AddPiece(const Piece& piece);

private:
    // The free part of the line being filled.
    struct Pen
    {
        ZoRect area;
        int lineHeight = 0;
        int left = 0;
        int right = 0;
    };

    struct PieceLook
    {
        bool selected = false;
        bool highlighted = false;
    };

    void MeasurePiece(Piece& piece);
    void WrapPieces(int start, int token, Pen& pen);
    void PlacePieces(int start, int end, int token, Pen& pen);
    void StartLine(Pen& pen);
    void CentreSingleLine(const Pen& pen);
    std::pair<wchar_t, wchar_t> GetShownCharacter(const Piece& piece) const;

    std::pair<int, int> FindHoveredLink(ZoPoint mouse) const;
    void PaintPiece(const Piece& piece, IZoImage& canvas, const ZoRect& rect, PieceLook look) const;

    ZoEditCtrlData& m_owner;
    int m_layoutCount = 0;
    std::optional<ZoEditCtrlTokenList::Revision> m_revision;
    const IZoFont* m_controlFont = nullptr; // only for the length of a layout or a paint

    std::vector<Piece> m_pieces; // keeps its memory from one layout to the next
    std::vector<ZoRect> m_lines;
    ZoEditCtrlTextDrawFormat m_baseFormat;
    std::map<ZoEditCtrlTextStyle, ZoEditCtrlTextDrawFormat> m_formats;
};
