#pragma once

#include "core/Win32.h"
#include "core/ZoPoint.h"
#include "core/ZoRect.h"

#include <cstddef>

class IZoImage;

// The private messages that framework windows of one process exchange, and the native window classes by which they
// find each other. Other modules of the host speak them too, so values and layouts are fixed.

// Asks a popup's reference window for another window (an HWND in the reply) to centre the popup on.
inline constexpr UINT WM_ZO_GETPLACEMENTWND = 0x036B;

// Goes to OnAppMessage.
inline constexpr UINT WM_ZO_APPMESSAGE = 0x83E8;

// Ask a drawn window for its look, or for the background under a child. wParam points to a ZoDrawRequest; the reply
// is 1 when the window drew.
inline constexpr UINT WM_ZO_DRAWINTO = 0x8835;
inline constexpr UINT WM_ZO_DRAWBACKGROUND = 0x8899;

// Answered with the address of the window object.
inline constexpr UINT WM_ZO_GETWNDOBJECT = 0x8898;

// Ends a popup with the result in wParam.
inline constexpr UINT WM_ZO_ENDPOPUP = 0x889A;

// OK and Cancel of an OK/Cancel popup.
inline constexpr UINT WM_ZO_POPUPOK = 0x889B;
inline constexpr UINT WM_ZO_POPUPCANCEL = 0x889C;

struct ZoDrawRequest
{
    ZoRect source; // in the client coordinates of the window that is asked
    HDC dc = nullptr;
    IZoImage* canvas = nullptr; // null: draw into the device context
    ZoPoint destination;        // the top-left corner in the canvas or device context
};
// NOLINTNEXTLINE(readability-magic-numbers): the record's layout, which windows of the host send too
static_assert(sizeof(ZoDrawRequest) == 40 && offsetof(ZoDrawRequest, canvas) == 24);

inline constexpr wchar_t kPopupWindowClass[] = L"Quorvane Popup Class";
inline constexpr wchar_t kMenuWindowClass[] = L"Quorvane Menu Class";
inline constexpr wchar_t kTooltipWindowClass[] = L"Quorvane Tooltip Class";
