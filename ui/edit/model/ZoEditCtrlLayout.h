#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "ui/edit/model/ZoEditCtrlTextDrawFormat.h"
#include "ui/edit/model/ZoEditCtrlTextDrawPiece.h"
#include "ui/edit/model/ZoEditCtrlTokenList.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class IZoImage;
class ZoEditCtrlData;

// Where a layout goes on in the middle of a token: at a character before which no tag is open, so that nothing before
// it bears on what follows but the format and the flags of the pieces.
struct ZoEditCtrlLayoutResume
{
    int offset = 0;
    ZoEditCtrlTextDrawFormat* format = nullptr; // null for the base format
    std::uint32_t flags = 0;
};

// Turns the tokens of an edit control into draw pieces on lines, and paints them. It is a member of the model, and
// owns the pieces and their formats. Its coordinates are the control's client coordinates before scrolling.
//
// A change to one token's text is laid out again from the start of the line before the one that it touches, up to the
// first line after it that begins where an old one began, with the text, the state of the markup and the wrapping as
// they were there; the pieces and lines beyond are kept. So a key costs a few lines, however long its paragraph. To
// keep them without moving them, the pieces lie in a buffer with a gap at the last change, and those after the gap
// hold their line and, in the changed token, their offset counted from the end. Anything else, and a spell checker,
// which must see every word again after each layout, makes a full layout, whose result a partial one always equals.
class ZoEditCtrlLayout
{
public:
    using Piece = ZoEditCtrlTextDrawPiece;

    // The pieces in text order, as values: they are made up on the way out.
    class PieceList
    {
    public:
        class Iterator
        {
        public:
            using value_type = Piece;
            using difference_type = std::ptrdiff_t;
            using iterator_concept = std::forward_iterator_tag;

            Iterator() = default;
            Iterator(const ZoEditCtrlLayout* layout, int index) : m_layout(layout), m_index(index) {}

            Piece operator*() const { return m_layout->GetStoredPiece(m_index); }
            Iterator& operator++()
            {
                ++m_index;
                return *this;
            }
            Iterator operator++(int)
            {
                const Iterator before = *this;
                ++m_index;
                return before;
            }
            bool operator==(const Iterator& other) const { return m_index == other.m_index; }

        private:
            const ZoEditCtrlLayout* m_layout = nullptr;
            int m_index = 0;
        };

        PieceList(const ZoEditCtrlLayout& layout, int count) : m_layout(&layout), m_count(count) {}

        [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(m_count); }
        [[nodiscard]] bool empty() const { return m_count == 0; }
        Piece operator[](int index) const { return m_layout->GetStoredPiece(index); }
        [[nodiscard]] Piece front() const { return (*this)[0]; }
        [[nodiscard]] Piece back() const { return (*this)[m_count - 1]; }
        [[nodiscard]] Iterator begin() const { return {m_layout, 0}; }
        [[nodiscard]] Iterator end() const { return {m_layout, m_count}; }

    private:
        const ZoEditCtrlLayout* m_layout;
        int m_count;
    };

    // What a layout did to the lines that were there, for the window to paint again no more than that.
    struct Damage
    {
        bool all = true;
        int top = 0;    // in layout coordinates
        int bottom = 0; // INT_MAX when the lines below moved
    };

    explicit ZoEditCtrlLayout(ZoEditCtrlData& owner) : m_owner(owner) {}
    ZoEditCtrlLayout(const ZoEditCtrlLayout&) = delete;
    ZoEditCtrlLayout& operator=(const ZoEditCtrlLayout&) = delete;

    void LayoutText(const ZoRect& rect);
    int GetLayoutCount() const { return m_layoutCount; }
    const Damage& GetDamage() const { return m_damage; }

    // Forgets the sizes measured in the control's font.
    void ClearSizeCache();

    // False before the first layout, and from a change of the text until the next. There are no pieces or lines then.
    bool IsCurrent() const;

    // In text order.
    PieceList GetPieces() const;

    // Nothing for an index that names no piece.
    std::optional<Piece> GetPiece(int index) const;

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

    // Whether a layout may begin again at a piece: it is the first of its step, and no tag is open before it.
    enum class ResumeHere
    {
        No,
        Yes
    };

    // Measures the piece and appends it. Without a format it takes the base format. A partial layout wraps it at once,
    // and may find that it has caught up with the pieces that it kept.
    void AddPiece(const Piece& piece, ResumeHere resume = ResumeHere::No);
    // Then the token adds no more pieces.
    bool HasCaughtUp() const { return m_resync && m_resync->caughtUp; }

private:
    // The free part of the line being filled, and the word that waits to learn which line it goes on.
    struct Pen
    {
        ZoRect area;
        int lineHeight = 0;
        int left = 0;
        int right = 0;
        int token = 0;
        int wordStart = 0;
        int wordWidth = 0;
        // The line holds nothing yet, and what comes next goes on it as on an empty line: nothing before the next
        // piece bears on where the pieces from it on go.
        bool fresh = false;
    };

    struct PieceLook
    {
        bool selected = false;
        bool highlighted = false;
    };

    // Whatever, beyond the text, the pieces and lines depend on.
    struct Setting
    {
        ZoRect rect;
        const IZoFont* font = nullptr;
        int fontHeight = 0;
        ZoEditCtrlOptions::LayoutKey options;
        bool centred = false;
        bool spellChecked = false;

        bool operator==(const Setting&) const = default;
    };

    // The search, during a partial layout, for the kept piece at which the new ones have caught up: one that begins a
    // line as the new piece does.
    struct Resync
    {
        Pen pen;
        int token = 0;
        int lengthDelta = 0;
        int changeEnd = 0;     // in the new text
        int lineBase = 0;      // the index of the first new line
        int cursorPastGap = 0; // the next kept piece to compare, counted from the end of the gap
        bool wrapping = true;  // the new pieces are wrapped as they come
        bool possible = true;
        bool caughtUp = false;
        int newStart = 0; // once caught up: the new piece that begins the kept line again, and is dropped
        int oldStart = 0; // and the kept piece, in the store, that begins it
    };

    // Where a partial layout begins.
    struct Restart
    {
        int piece = 0;
        int line = 0;
        ZoEditCtrlLayoutResume resume;
    };

    Setting GetSetting(const ZoRect& rect) const;
    Pen MakePen(const ZoRect& rect) const;
    void LayoutAll(const ZoRect& rect);
    bool LayoutChange(const ZoRect& rect);
    void LayoutTokens(int first, Pen& pen);
    std::optional<Restart> FindRestart(const ZoEditCtrlTokenList::TextChange& change) const;
    bool CatchUpAt(Resync& resync, int index);
    void KeepTail(const Resync& resync);
    void PlaceGapAt(const ZoEditCtrlTokenList::TextChange& change, int piece);
    void LayoutTokensAfter(int token, int restartLine, Pen& pen);
    // A partial layout makes its lines apart, to put them in the place of the old ones at its end.
    std::vector<ZoRect>& GetLinesBeingMade() { return m_resync ? m_newLines : m_lines; }

    // The gap in the pieces' buffer.
    Piece GetStoredPiece(int index) const;
    int GetPieceCount() const { return static_cast<int>(m_store.size()) - (m_gapEnd - m_gapStart); }
    int GetStoreIndex(int index) const { return index < m_gapStart ? index : index + (m_gapEnd - m_gapStart); }
    Piece& NextSlot();
    void MoveGap(int index);
    void MakeRelative(Piece& piece) const;
    void MakeAbsolute(Piece& piece) const;

    void MeasurePiece(Piece& piece);
    void WrapPieces(int start, int token, Pen& pen, bool endsToken);
    void BeginWrap(int start, int token, Pen& pen) const;
    void WrapPiece(int index, Pen& pen);
    void EndWrap(Pen& pen, bool endsToken);
    void PlaceWord(int end, Pen& pen);
    void PlacePieces(int start, int end, int token, Pen& pen);
    void StartLine(Pen& pen);
    void CentreSingleLine(const Pen& pen);
    std::pair<wchar_t, wchar_t> GetShownCharacter(const Piece& piece) const;

    std::pair<int, int> FindHoveredLink(ZoPoint mouse) const;
    void PaintPiece(const Piece& piece, IZoImage& canvas, const ZoRect& rect, PieceLook look) const;

    ZoEditCtrlData& m_owner;
    int m_layoutCount = 0;
    std::optional<ZoEditCtrlTokenList::Revision> m_revision;
    std::optional<Setting> m_setting;
    const IZoFont* m_controlFont = nullptr; // only for the length of a layout or a paint
    Damage m_damage;
    std::optional<Resync> m_resync; // only for the length of a partial layout

    // Pieces before the gap are as GetPieces gives them. After it, their line counts from the number of lines, and in
    // the gap's token their offset, or a label's tag position, from the token's length.
    std::vector<Piece> m_store; // keeps its memory from one layout to the next
    int m_gapStart = 0;
    int m_gapEnd = 0;
    int m_gapToken = -1;
    int m_gapTokenLength = 0;

    std::vector<ZoRect> m_lines;
    std::vector<ZoRect> m_newLines; // only for the length of a partial layout
    ZoEditCtrlTextDrawFormat m_baseFormat;
    std::map<ZoEditCtrlTextStyle, ZoEditCtrlTextDrawFormat> m_formats;
};
