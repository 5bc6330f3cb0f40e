// The edit model's context menu: building it, running its commands, and the spelling items.

#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/ZoTranslate.h"
#include "core/text/ZoNumberText.h"
#include "core/text/ZoStringOptions.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlMenuIds.h"
#include "ui/window/ZoCallbackWnd.h"

namespace
{
// The colour submenu's choices. Each item carries its COLORREF as its data, so the choice needs no second table.
constexpr std::pair<const wchar_t*, COLORREF> kTextColors[] = {
    {L"Black", RGB(0, 0, 0)}, {L"Red", RGB(255, 0, 0)}, {L"Green", RGB(0, 255, 0)}, {L"Blue", RGB(0, 0, 255)}};

std::uint32_t EnabledIf(bool enabled)
{
    return enabled ? 0 : ZO_MENU_DISABLED;
}

std::uint32_t CheckedIf(bool checked)
{
    return checked ? ZO_MENU_CHECKED : 0;
}

// The data of the chosen item itself: the result lists the data of every level on the way to it, top level first, and
// for a colour only the last entry, the one of the submenu, says which colour.
std::int64_t GetItemData(const ZoMenuInfoEx& result)
{
    return result.levelData.IsEmpty() ? 0 : result.levelData[result.levelData.GetCount() - 1];
}

// Markup writes a colour as RRGGBB, a COLORREF holds 0x00BBGGRR: red, RGB(255, 0, 0), is 0x0000FF, and swapped it
// becomes 0xFF0000, written "FF0000". Six digits at least, so that blue (0x0000FF once swapped) keeps its zeros.
ZoString ToMarkupColor(COLORREF color)
{
    constexpr int kColorDigits = 6;
    return ZoString::FromInt64(ZoSwapRedAndBlue(color), kColorDigits, ZoNumberBase::kHexadecimal);
}
} // namespace

// The model builds and runs its own menu, since every choice is a model command; it borrows the window only as the
// menu's owner and to turn the screen point into a position. A bare model has no menu.
void ZoEditCtrlData::ShowContextMenu(ZoPoint screenPoint)
{
    ZoWnd* window = GetWindow();
    if (!window || !IsEnabled())
        return;

    ZoMenuManager manager;
    const ZoEditCtrlPosition position(*this, window->ScreenToClient(screenPoint), kHitExact);
    BuildContextMenu(*manager.CreateMenu(window), position);
    if (const ZoSurvived<ZoMenuInfoEx> choice = TrackContextMenu(manager, screenPoint); !choice.IsGone())
        static_cast<void>(ExecuteMenuCommand(choice.Value()));
}

void ZoEditCtrlData::BuildContextMenu(IZoMenu& menu, const ZoEditCtrlPosition& position) const
{
    AddSpellingItems(menu, position);

    // The format items act on tags, which only design view shows as formats; in HTML view the user edits the tags as
    // text.
    if (m_options.richFormatting)
    {
        if (m_options.designView && !IsReadOnly())
            AddFormatItems(menu);
        menu.AddItem(ZO_EDIT_ID_VIEW_MODE, ZoTranslate(L"Design View"), CheckedIf(m_options.designView), /*data=*/1);
        menu.AddItem(ZO_EDIT_ID_VIEW_MODE, ZoTranslate(L"HTML View"), CheckedIf(!m_options.designView), /*data=*/0);
        menu.AddSeparator();
    }

    AddEditItems(menu);
}

// Offered only when the click lies on a piece that the checker marked, and only for that word.
void ZoEditCtrlData::AddSpellingItems(IZoMenu& menu, const ZoEditCtrlPosition& position) const
{
    const std::optional<ZoEditCtrlTextDrawPiece> piece = m_layout.GetPiece(position.GetPiece());
    if (!m_spellChecker || !piece || (piece->flags & ZO_PIECE_MISSPELLED) == 0)
        return;
    const std::optional<ZoTextToken> word = GetWordAt(*piece);
    if (!word)
        return;

    ZoString items;
    m_spellChecker->Check(word->text, &items, /*addWord=*/false, /*interactive=*/true);
    ZoStringArray suggestions;
    suggestions.LoadItems(items);

    // The items stay visible but disabled where the text may not change, and in a password field, whose word must not
    // be put into the dictionary.
    const std::uint32_t flags = EnabledIf(!IsReadOnly() && !m_options.password);
    for (const ZoString& suggestion : suggestions)
    {
        // The menu carries texts, not positions, and the caret may move before a choice is made, so each replacement
        // records where the word was when the menu opened: "recieve" at characters 10 to 17 of token 3, replaced by
        // "receive", is "(1:3)(2:10)(2:17)(7:receive)". ReplaceMisspelledWord pops the four items in the same order.
        ZoString description;
        description.AppendItemInt(position.GetToken());
        description.AppendItemInt(word->start);
        description.AppendItemInt(word->start + word->text.GetLength());
        description.AppendItem(suggestion);
        menu.AddItem(ZO_EDIT_ID_SPELL_REPLACE, suggestion, flags, /*data=*/0, description);
    }
    if (!suggestions.IsEmpty())
        menu.AddSeparator();

    const ZoString label = ZoString::Format(ZoTranslate(L"Add '%s' To Dictionary").c_str(), word->text);
    menu.AddItem(ZO_EDIT_ID_SPELL_ADD, label, flags, /*data=*/0, word->text);
    menu.AddSeparator();
}

void ZoEditCtrlData::AddFormatItems(IZoMenu& menu) const
{
    ZoEditCtrlMarkupReader reader;
    GetTagsAtSelectionStart(reader);
    const auto isOpen = [&reader](std::wstring_view tag) { return reader.FindOpenTag(tag) != nullptr; };
    menu.AddItem(ZO_EDIT_ID_BOLD, ZoTranslate(L"Bold"), CheckedIf(isOpen(MarkupTag::kBold)));
    menu.AddItem(ZO_EDIT_ID_ITALIC, ZoTranslate(L"Italic"), CheckedIf(isOpen(MarkupTag::kItalic)));
    menu.AddItem(ZO_EDIT_ID_UNDERLINE, ZoTranslate(L"Underline"), CheckedIf(isOpen(MarkupTag::kUnderline)));
    menu.AddSeparator();

    menu.AddItem(ZO_EDIT_ID_SIZE_SMALL, ZoTranslate(L"Small"));
    menu.AddItem(ZO_EDIT_ID_SIZE_MEDIUM, ZoTranslate(L"Medium"));
    menu.AddItem(ZO_EDIT_ID_SIZE_LARGE, ZoTranslate(L"Large"));
    IZoMenu& colors = *menu.AddSubmenu(ZoTranslate(L"Color"));
    for (const auto& [name, color] : kTextColors)
        colors.AddItem(ZO_EDIT_ID_COLOR, ZoTranslate(name), /*flags=*/0, color);
    menu.AddSeparator();
}

void ZoEditCtrlData::AddEditItems(IZoMenu& menu) const
{
    // The translated label keeps a %s for the modifier's name, so translators see one text per command and the key
    // column after the tab reads "Ctrl+X" in every language.
    const auto add = [&](int id, const wchar_t* label, bool enabled) {
        menu.AddItem(id, ZoString::Format(ZoTranslate(label).c_str(), L"Ctrl"), EnabledIf(enabled));
    };
    const bool editable = !IsReadOnly();
    const bool canCopy = m_selection.HasSelection() && !m_options.password;

    add(ZO_EDIT_ID_CUT, L"Cut\t%s+X", canCopy && editable);
    add(ZO_EDIT_ID_COPY, L"Copy\t%s+C", canCopy);
    // Read when the menu opens: the clipboard may have changed since the last one.
    add(ZO_EDIT_ID_PASTE, L"Paste\t%s+V", editable && !ZoGetClipboardText().value_or(ZoString()).IsEmpty());
    menu.AddItem(ZO_EDIT_ID_DELETE, ZoTranslate(L"Delete\tDel"), EnabledIf(m_selection.HasSelection() && editable));
    menu.AddSeparator();
    add(ZO_EDIT_ID_UNDO, L"Undo\t%s+Z", CanUndo() && editable);
    add(ZO_EDIT_ID_REDO, L"Redo\t%s+Y", CanRedo() && editable);
    menu.AddSeparator();
    menu.AddItem(ZO_EDIT_ID_SELECT_ALL, ZoTranslate(L"Select All"));
}

// The flag is the model's own, so it is cleared even when the window is going; only a deleted model is left alone.
ZoSurvived<ZoMenuInfoEx> ZoEditCtrlData::TrackContextMenu(ZoMenuManager& manager, ZoPoint screenPoint)
{
    const Probe probe(*this);
    m_contextMenuOpen = true;
    ZoMenuInfoEx result = manager.Track(screenPoint).choice;
    if (!probe.IsDeleted())
        m_contextMenuOpen = false;
    if (probe.IsGone())
        return ZoSurvived<ZoMenuInfoEx>::Gone();

    // A loss of the focus was ignored while the menu was open, and is made up for now.
    if (m_editing && GetWindow() && !GetWindow()->HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true))
    {
        if (EndEditing() == ZoFate::Gone)
            return ZoSurvived<ZoMenuInfoEx>::Gone();
    }
    return result;
}

ZoSurvived<bool> ZoEditCtrlData::ExecuteMenuCommand(const ZoMenuInfoEx& result)
{
    const ZoSurvived<bool> edit = RunEditCommand(result);
    const ZoSurvived<bool> handled = edit.IsGone() || edit.Value() ? edit : RunFormatCommand(result);
    if (handled.IsGone() || !handled.Value())
        return handled;

    // The menu took the focus, and a command may have ended editing. Editing comes back with the selection as the
    // command left it: the select-all that the options may ask for on activation would swallow what Paste has just
    // inserted.
    return Handled(ResumeEditing(ZoEditSelectMode::Keep));
}

ZoSurvived<bool> ZoEditCtrlData::RunEditCommand(const ZoMenuInfoEx& result)
{
    switch (result.commandId)
    {
    case ZO_EDIT_ID_CUT:
        return Handled(Cut());
    case ZO_EDIT_ID_COPY:
        Copy();
        return Handled(WindowFate());
    case ZO_EDIT_ID_PASTE:
        return Handled(Paste());
    // Forward, as the Del key that the item names.
    case ZO_EDIT_ID_DELETE:
        return Handled(Delete(ZoEditDirection::Forward));
    case ZO_EDIT_ID_UNDO:
        return Handled(Undo());
    case ZO_EDIT_ID_REDO:
        return Handled(Redo());
    case ZO_EDIT_ID_SELECT_ALL:
        SelectAll();
        return Handled(WindowFate());
    case ZO_EDIT_ID_SPELL_REPLACE:
        return Handled(ReplaceMisspelledWord(result.secondText));
    case ZO_EDIT_ID_SPELL_ADD:
        AddToDictionary(result.secondText);
        return Handled(WindowFate());
    default:
        return false;
    }
}

ZoSurvived<bool> ZoEditCtrlData::RunFormatCommand(const ZoMenuInfoEx& result)
{
    switch (result.commandId)
    {
    case ZO_EDIT_ID_BOLD:
        return Handled(ToggleBold());
    case ZO_EDIT_ID_ITALIC:
        return Handled(ToggleItalic());
    case ZO_EDIT_ID_UNDERLINE:
        return Handled(ToggleUnderline());
    case ZO_EDIT_ID_SIZE_SMALL:
        return Handled(ApplyFontAttribute(L"size", L"75%"));
    case ZO_EDIT_ID_SIZE_MEDIUM:
        return Handled(ApplyFontAttribute(L"size", L"100%"));
    case ZO_EDIT_ID_SIZE_LARGE:
        return Handled(ApplyFontAttribute(L"size", L"150%"));
    case ZO_EDIT_ID_COLOR:
        return Handled(ApplyFontAttribute(L"color", ToMarkupColor(static_cast<COLORREF>(GetItemData(result)))));
    // The markup stays as it is and only its layout changes, so the commit records no undo state and tells the owner
    // nothing.
    case ZO_EDIT_ID_VIEW_MODE:
        m_options.designView = GetItemData(result) != 0;
        return Handled(CommitChange(ZoEditCommit::EndEditing, ZoEditNotify::IfChanged));
    default:
        return false;
    }
}

ZoFate ZoEditCtrlData::ReplaceMisspelledWord(ZoString description)
{
    const int token = ZoTextToInt(description.PopItem());
    const int start = ZoTextToInt(description.PopItem());
    const int end = ZoTextToInt(description.PopItem());
    m_selection.Set(ZoEditCtrlPosition(*this, token, start), ZoEditCtrlPosition(*this, token, end));
    // The text may have changed while the menu was open; the clamp keeps the recorded offsets inside the token.
    m_selection.Clamp();
    // The replacement stays selected, so that the user sees what changed.
    return InsertText(description.PopItem(), {.keepSelected = true}).Fate();
}

void ZoEditCtrlData::AddToDictionary(const ZoString& word)
{
    if (!m_spellChecker)
        return;

    m_spellChecker->Check(word, /*suggestions=*/nullptr, /*addWord=*/true, /*interactive=*/true);
    // The word is marked wherever it occurs, and every mark goes at once.
    OnSpellCheckerUpdate();
}

ZoFate ZoEditCtrlData::ApplyFontAttribute(const wchar_t* name, const ZoString& value)
{
    ZoEditCtrlTag font(MarkupTag::kFont);
    font.AddAttribute(name, value);
    return ApplyTagToSelection(font);
}
