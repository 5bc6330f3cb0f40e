#pragma once

#include "core/Win32.h"
#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "core/host/api/Palette.h"
#include "core/text/ZoString.h"

class CGDIBuffer;
class IZoImage;

// Painters and metrics for the frames and row backgrounds that controls share. They draw with the host's skin and
// fall back on its palette where the skin has no image.

// Stands for "the palette's colour" where a colour can be overridden.
inline constexpr COLORREF kPaletteColor = 0xFFFFFFFF;

// The colour itself, or for kPaletteColor the host's.
[[nodiscard]] COLORREF ZoChooseColor(COLORREF color, Palette fallback, const wchar_t* context = nullptr);

struct ZoSkinnedFrameState
{
    bool selected = false;
    bool focused = false;
    bool hot = false;
    bool disabled = false;
};

struct ZoSkinnedFrameColors
{
    COLORREF normal = kPaletteColor;
    COLORREF selected = kPaletteColor; // with the focus; without it, halfway to the normal colour
    COLORREF hot = kPaletteColor;
    COLORREF disabled = kPaletteColor;
};

// Whether a skinned frame is drawn over the normal colour, which then shows in the normal state as well, or over what
// lies beneath it.
enum class ZoFrameFill
{
    None,
    NormalFirst,
};

// Draws a row or control background. False when the host has no skin.
bool DrawSkinnedFrame(IZoImage& canvas, const ZoRect& rect, const ZoSkinnedFrameState& state,
                      const ZoSkinnedFrameColors& colors, const wchar_t* section, const wchar_t* item,
                      ZoFrameFill fill);

struct ZoControlState
{
    bool enabled = true;
    bool pressed = false;
    bool hot = false;
};

struct ZoControlFrameColors
{
    COLORREF text = 0;
    COLORREF background = 0;
    int state = 0; // one of ZoSkinState
};

[[nodiscard]] ZoControlFrameColors GetControlFrameColors(const ZoControlState& state);

struct ZoComboFrameOptions
{
    bool comboBox = false; // prefer the combo box's background to the edit control's
    bool enabled = true;
    bool pressed = false;
    bool hot = false;
    bool withArrow = false;
    bool noEllipsis = false;
    bool plainColors = false; // in the normal state, a flat fill in place of the skin image
};

// Draws the frame of a combo box or edit control with its text. False when the host has no skin.
bool DrawComboFrame(CGDIBuffer& surface, const ZoRect& rect, const ZoString& text, const ZoComboFrameOptions& options);

[[nodiscard]] int GetScaledScrollbarWidth();

// The distance of the text from each side of an edit or combo frame; the right side includes the arrow.
[[nodiscard]] ZoRect GetEditFrameInsets();

// The size of a framed control for a text (which is translated first): at least that of a standard button and of
// the skin element's image.
[[nodiscard]] ZoSize CalcFramedControlSize(const ZoString& text, const wchar_t* section, const wchar_t* item);
