#pragma once

#include "core/Win32.h"

#include <string_view>
#include <vector>

struct ZoSize;

namespace MessageBoxGeometry
{
struct Parts;
struct Layout;
} // namespace MessageBoxGeometry

// The stand-in's message box: an icon, the text wrapped to a width that fits the screen, a "don't show again" check
// box when one is asked for, and a row of buttons. It opens inside the work area of its owner's monitor, centred on
// the owner, or in the middle of the cursor's monitor while the owner is hidden or absent.
class MessageBoxWindow
{
public:
    struct Button
    {
        int id;
        std::wstring_view text;
    };

    struct Request
    {
        std::wstring_view caption;
        std::wstring_view text;
        bool isQuestion = false;
        // Empty: the box has no check box.
        std::wstring_view dontShowText;
        std::vector<Button> buttons;
        int defaultId = 0;
    };

    struct Answer
    {
        // IDCANCEL for Esc and the close box, or 0 when the box could not be shown.
        int id = 0;
        bool dontShowAgain = false;
    };

    // Modal to the owner, which may be null.
    static Answer Ask(const Request& request, HWND owner);

private:
    MessageBoxWindow(const Request& request, HWND owner) : m_request(request), m_owner(owner) {}

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    void OnInitDialog(HWND dialog);
    // The sizes of the box's parts in its font, the text wrapped at the limit.
    [[nodiscard]] MessageBoxGeometry::Parts MeasureParts(HWND dialog, const ZoSize& icon, int textWidthLimit) const;
    // The controls where the layout puts them, with the focus on the default button, or else on the first.
    void AddControls(HWND dialog, HICON icon, const MessageBoxGeometry::Layout& layout) const;
    void OnCommand(HWND dialog, int id);
    HWND AddControl(HWND dialog, const wchar_t* windowClass, std::wstring_view text, DWORD style, int id,
                    const RECT& rect) const;

    const Request& m_request;
    const HWND m_owner;
    HFONT m_font = nullptr;
    Answer m_answer;
};
