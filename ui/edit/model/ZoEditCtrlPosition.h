#pragma once

#include "core/ZoPoint.h"
#include "core/text/ZoStringOptions.h"

#include <compare>

class ZoEditCtrlData;

enum ZoEditMoveMode
{
    ZO_MOVE_DOCUMENT,
    ZO_MOVE_RUN,  // blanks, a word, digits or one other character
    ZO_MOVE_WORD, // a run, and the blank next to it
    ZO_MOVE_LINE
};

// Flags of ZoEditCtrlPosition::MoveChar.
inline constexpr unsigned ZO_MOVECHAR_RAW = 0x1; // one character of the markup, even in design view
inline constexpr unsigned ZO_MOVECHAR_PAST_FIELD_END = 0x2;

struct ZoEditHitOptions
{
    bool addScroll = true; // the point is in client coordinates, not the layout's
    bool snap = false;     // a point on no piece gives the nearest place instead of none
    bool anyPiece = false; // field labels count too
};

// The piece exactly under a point; and the place where a click at the point puts the caret.
inline constexpr ZoEditHitOptions kHitExact{.anyPiece = true};
inline constexpr ZoEditHitOptions kHitNearest{.snap = true};

// Where a position is shown, in the layout's coordinates.
struct ZoEditCaretPlace
{
    int x = 0;
    int line = 0;
};

// A place in an edit control's content: a token, and an offset into its markup. It is a value that refers to its model,
// which must outlive it. Directions are negative for backward and positive for forward.
class ZoEditCtrlPosition
{
public:
    // Without a token the position is invalid.
    explicit ZoEditCtrlPosition(ZoEditCtrlData& owner, int token = -1, int offset = -1);
    ZoEditCtrlPosition(ZoEditCtrlData& owner, ZoPoint point, ZoEditHitOptions options);

    [[nodiscard]] int GetToken() const { return m_token; }
    [[nodiscard]] int GetOffset() const { return m_offset; }

    // The index of the draw piece that a hit test found; otherwise -1.
    [[nodiscard]] int GetPiece() const { return m_piece; }

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] int GetTokenLength() const;

    // In text order.
    std::strong_ordering operator<=>(const ZoEditCtrlPosition& other) const;
    bool operator==(const ZoEditCtrlPosition& other) const { return (*this <=> other) == 0; }

    // One visible character further, within the token. False for an invalid position or no direction.
    bool MoveChar(int direction, unsigned flags = 0);
    void MoveBackward(ZoEditMoveMode mode);
    void MoveForward(ZoEditMoveMode mode);

    // To the end of the previous token or the start of the next. False if there is none.
    bool StepToken(int direction);

    // Brings the position back inside its text, and out of the middle of a tag, an entity or a surrogate pair. An
    // invalid one goes to the start of the document.
    void Clamp();

    // Follows the removal of characters from the position's token.
    void AdjustAfterDeletion(ZoTextRange removed);

    // Backspace or Delete at this position. False if there was nothing to delete.
    bool DeleteChar(int direction);

    // Deletes the characters between this position and a later one. Tags stay, for the clean-up of empty pairs.
    void DeleteUpTo(const ZoEditCtrlPosition& end);

    // Removes the position's token and moves to its neighbour in that direction. The last token is replaced by an
    // empty one.
    bool RemoveToken(int direction);

    // False, and invalid, when the model has no tokens.
    bool FromPoint(ZoPoint point, ZoEditHitOptions options);
    [[nodiscard]] ZoEditCaretPlace GetCaretX() const;

private:
    void MoveTo(int token, int offset);
    [[nodiscard]] bool IsInAtomicToken() const;
    [[nodiscard]] bool IsBeforeBlank() const;
    void MoveToRunStart();
    void MoveToRunEnd();
    void MoveToLineEdge(int direction);

    bool HitOutsideText(ZoPoint point, bool snap);
    void HitPiece(int index, ZoPoint point);

    ZoEditCtrlData* m_owner;
    int m_token;
    int m_offset;
    int m_piece = -1;
};
