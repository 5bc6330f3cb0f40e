#include "ui/controls/menu/MenuItemText.h"

MenuItemText MenuItemText::Split(const ZoString& displayText)
{
    const int tab = displayText.Find(L'\t');
    if (tab < 0)
        return {displayText, std::nullopt};
    return {displayText.Left(tab), displayText.Mid(tab + 1)};
}

MenuItemText MenuItemText::ForDrawing(const ZoString& displayText, bool showMnemonics)
{
    const auto prepare = [&](ZoString& text) {
        // An ampersand before a blank is meant literally; one that is doubled already needs no help.
        text.ReplaceMulti({{L"&&", L"&&"}, {L"& ", L"&& "}});
        if (!showMnemonics)
            text = RemoveMnemonicMarks(text);
    };

    MenuItemText columns = Split(displayText);
    prepare(columns.label);
    if (columns.shortcut)
        prepare(*columns.shortcut);
    return columns;
}

ZoString MenuItemText::RemoveMnemonicMarks(const ZoString& text)
{
    ZoString plain;
    for (int index = 0; index < text.GetLength(); ++index)
    {
        if (text[index] == L'&' && index + 1 < text.GetLength())
        {
            ++index;
            if (text[index] == L'&')
                plain += L'&';
        }
        plain += text[index];
    }
    return plain;
}
