#pragma once

#include "core/Win32.h"
#include "core/ZoRect.h"
#include "core/containers/ZoOwnedPtr.h"
#include "core/host/api/IZoImage.h"
#include "core/text/ZoString.h"

class CGDIBuffer;
class ZoWnd;

// Says how a window's background is painted, so that an owner can choose it and the window need not know.
// An image is held as its ZoOwnedPtr says: owned or borrowed.
class ZoBackgroundInfo
{
public:
    enum class Kind
    {
        None,
        Color,
        Image,
        SkinElement,
        Dialog,
        Parent, // whatever the parent shows behind the window
    };

    explicit ZoBackgroundInfo(Kind kind = Kind::None) : m_kind(kind) {}

    [[nodiscard]] Kind GetKind() const { return m_kind; }
    void SetKind(Kind kind) { m_kind = kind; }

    // Each also selects its kind.
    void SetColor(COLORREF color);
    void SetImage(ZoOwnedPtr<IZoImage> image);
    void SetSkinElement(const ZoString& section, const ZoString& item, int state);

    void Reset();

    // Paints the background of `full`, the owner's client rectangle; `update` (empty for all) is the part that needs
    // it. False, with nothing drawn, when the image, the skin or its element is missing.
    bool Paint(const ZoWnd& owner, CGDIBuffer& buffer, const ZoRect& full, const ZoRect& update) const;

    // The skin's dialog background, or else its colour.
    static void PaintDialogBack(CGDIBuffer& buffer, const ZoRect& full);

    // Asks the ancestors of a native child window, nearest first, to paint what they show under the client rectangle.
    // False when none did.
    static bool PaintAncestorBack(const ZoWnd& owner, CGDIBuffer& buffer, const ZoRect& rect);

private:
    Kind m_kind;
    COLORREF m_color = 0;
    ZoString m_section;
    ZoString m_item;
    int m_state = 0;
    ZoOwnedPtr<IZoImage> m_image;
};
