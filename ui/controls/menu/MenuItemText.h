#pragma once

#include "core/text/ZoString.h"

#include <optional>

// The two columns of a menu item's text. A plain value.
struct MenuItemText
{
    // Splits at the first TAB.
    static MenuItemText Split(const ZoString& displayText);

    // The columns as they are handed to the text drawing, which takes a single '&' for a mnemonic mark.
    static MenuItemText ForDrawing(const ZoString& displayText, bool showMnemonics);

    // Drops each single '&'; a pair, and one at the very end, stay.
    [[nodiscard]] static ZoString RemoveMnemonicMarks(const ZoString& text);

    ZoString label;
    std::optional<ZoString> shortcut;
};
