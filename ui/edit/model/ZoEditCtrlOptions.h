#pragma once

#include "core/Win32.h"
#include "core/host/api/ZoTextFlags.h"
#include "core/text/ZoString.h"

#include <cstdint>

enum class ZoEditReadOnly
{
    Editable = 0,
    DisplayOnly = 1, // no caret either
    Selectable = 2
};

// What makes one edit control a plain field, a password field, a note or a rich-text editor. The code that creates a
// control sets these directly; they take effect with the next layout or the next input.
struct ZoEditCtrlOptions
{
    // The text.
    bool multiLine = false;
    bool password = false;
    bool designView = false;     // renders the markup; otherwise the markup itself is shown
    bool richFormatting = false; // the context menu offers formats and the choice of view
    bool fieldLabels = false;    // each field is followed by its type or name
    bool centred = false;        // single-line only
    bool rightToLeft = false;

    // Input.
    ZoEditReadOnly readOnly = ZoEditReadOnly::Editable;
    int maxLength = -1;         // applies when above 0
    bool keepTabs = false;      // the Tab key inserts, and tabs are not turned into blanks
    bool validateInput = false; // text that the host rejects becomes empty
    bool selectAllOnActivation = true;
    bool suggestions = false; // the choices come in a popup instead of as type-ahead

    // Enter and notifications.
    bool notifyOnEnter = false; // fires ZO_NOTIFY_EDIT_ENTER
    bool endOnEnter = false;
    bool consumeEnter = false; // keeps the key from the dialog
    static constexpr int kDefaultChangeDelayMs = 1000;
    int changeDelayMs = kDefaultChangeDelayMs; // the quiet time before ZO_NOTIFY_EDIT_CHANGED_IDLE

    // The text shown in an empty control.
    ZoString cueText = {};
    bool cueTextEnabled = true;
    bool cueTextWhileFocused = false;
    std::uint32_t cueTextFlags = ZoTextFlags::kCenter | ZoTextFlags::kVCenter;

    // The look.
    bool noBackground = false;
    bool customColors = false; // the owner sets the colours instead of the host's palette
    bool searchMenuButton = false;
    bool clearButton = false;

    // The options that the layout depends on.
    struct LayoutKey
    {
        bool multiLine = false;
        bool password = false;
        bool designView = false;
        bool fieldLabels = false;
        bool rightToLeft = false;

        bool operator==(const LayoutKey&) const = default;
    };
    [[nodiscard]] LayoutKey GetLayoutKey() const { return {multiLine, password, designView, fieldLabels, rightToLeft}; }
};

inline constexpr COLORREF kEditColorUnset = 0xFFFFFFFF;

struct ZoEditCtrlColors
{
    COLORREF text = kEditColorUnset; // and the caret
    COLORREF selectedText = kEditColorUnset;
    COLORREF cueText = kEditColorUnset;
    COLORREF linkHighlight = kEditColorUnset;
    COLORREF selectionBackground = kEditColorUnset;
};
