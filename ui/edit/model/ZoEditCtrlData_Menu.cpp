#include "ui/edit/model/ZoEditCtrlData.h"

#include "core/host/ZoTranslate.h"
#include "core/text/ZoNumberText.h"
#include "ui/controls/ZoClipboard.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/edit/model/ZoEditCtrlMenuIds.h"
#include "ui/window/ZoCallbackWnd.h"

namespace
{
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

std::int64_t GetItemData(const ZoMenuInfoEx& result)
{
    return result.levelData.IsEmpty() ? 0 : result.levelData[result.levelData.GetCount() - 1];
}

ZoString ToMarkupColor(COLORREF color)
{
    return ZoString::FromInt64(ZoSwapRedAndBlue(color), /*minDigits=*/6, /*base=*/16);
}
} // namespace

void ZoEditCtrlData::ShowContextMenu(ZoPoint screenPoint)
{
    ZoWnd* window = GetWindow();
    if (!window || !IsEnabled())
        return;

    ZoMenuManager manager;
    const ZoEditCtrlPosition position(*this, window->ScreenToClient(screenPoint), kHitExact);
    BuildContextMenu(*manager.CreateMenu(window), position);
    if (const std::optional<ZoMenuInfoEx> result = TrackContextMenu(manager, screenPoint))
        ExecuteMenuCommand(*result);
}

void ZoEditCtrlData::BuildContextMenu(IZoMenu& menu, const ZoEditCtrlPosition& position) const
{
    AddSpellingItems(menu, position);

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

void ZoEditCtrlData::AddSpellingItems(IZoMenu& menu, const ZoEditCtrlPosition& position) const
{
    const std::optional<ZoEditCtrlTextDrawPiece> piece = m_layout.GetPiece(position.GetPiece());
    if (!m_spellChecker || !piece || !(piece->flags & ZO_PIECE_MISSPELLED))
        return;
    const std::optional<ZoTextToken> word = GetWordAt(*piece);
    if (!word)
        return;

    ZoString items;
    m_spellChecker->Check(word->text, &items, /*addWord=*/false, /*interactive=*/true);
    ZoStringArray suggestions;
    suggestions.LoadItems(items);

    const std::uint32_t flags = EnabledIf(!IsReadOnly() && !m_options.password);
    for (const ZoString& suggestion : suggestions)
    {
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
    menu.AddItem(ZO_EDIT_ID_BOLD, ZoTranslate(L"Bold"), CheckedIf(reader.FindOpenTag(MarkupTag::kBold)));
    menu.AddItem(ZO_EDIT_ID_ITALIC, ZoTranslate(L"Italic"), CheckedIf(reader.FindOpenTag(MarkupTag::kItalic)));
    menu.AddItem(ZO_EDIT_ID_UNDERLINE, ZoTranslate(L"Underline"), CheckedIf(reader.FindOpenTag(MarkupTag::kUnderline)));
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
    const auto add = [&](int id, const wchar_t* label, bool enabled) {
        menu.AddItem(id, ZoString::Format(ZoTranslate(label).c_str(), L"Ctrl"), EnabledIf(enabled));
    };
    const bool editable = !IsReadOnly();
    const bool canCopy = m_selection.HasSelection() && !m_options.password;

    add(ZO_EDIT_ID_CUT, L"Cut\t%s+X", canCopy && editable);
    add(ZO_EDIT_ID_COPY, L"Copy\t%s+C", canCopy);
    add(ZO_EDIT_ID_PASTE, L"Paste\t%s+V", editable && !ZoGetClipboardText().value_or(ZoString()).IsEmpty());
    menu.AddItem(ZO_EDIT_ID_DELETE, ZoTranslate(L"Delete\tDel"), EnabledIf(m_selection.HasSelection() && editable));
    menu.AddSeparator();
    add(ZO_EDIT_ID_UNDO, L"Undo\t%s+Z", CanUndo() && editable);
    add(ZO_EDIT_ID_REDO, L"Redo\t%s+Y", CanRedo() && editable);
    menu.AddSeparator();
    menu.AddItem(ZO_EDIT_ID_SELECT_ALL, ZoTranslate(L"Select All"));
}

std::optional<ZoMenuInfoEx> ZoEditCtrlData::TrackContextMenu(ZoMenuManager& manager, ZoPoint screenPoint)
{
    const Probe probe(*this);
    m_contextMenuOpen = true;
    ZoMenuInfoEx result = manager.Track(screenPoint);
    if (!probe.IsDeleted())
        m_contextMenuOpen = false;

    // A loss of the focus was ignored while the menu was open, and is made up for now.
    if (probe.IsAlive() && m_editing && GetWindow() &&
        !GetWindow()->HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true))
    {
        EndEditing();
    }
    return probe.IsAlive() ? std::optional(std::move(result)) : std::nullopt;
}

bool ZoEditCtrlData::ExecuteMenuCommand(const ZoMenuInfoEx& result)
{
    const Probe probe(*this);
    if (!RunEditCommand(result) && !RunFormatCommand(result))
        return false;

    if (probe.IsAlive())
        ResumeEditing(ZoEditSelectMode::Keep);
    return true;
}

bool ZoEditCtrlData::RunEditCommand(const ZoMenuInfoEx& result)
{
    switch (result.commandId)
    {
    case ZO_EDIT_ID_CUT:
        Cut();
        return true;
    case ZO_EDIT_ID_COPY:
        Copy();
        return true;
    case ZO_EDIT_ID_PASTE:
        Paste();
        return true;
    case ZO_EDIT_ID_DELETE:
        Delete(1);
        return true;
    case ZO_EDIT_ID_UNDO:
        Undo();
        return true;
    case ZO_EDIT_ID_REDO:
        Redo();
        return true;
    case ZO_EDIT_ID_SELECT_ALL:
        SelectAll();
        return true;
    case ZO_EDIT_ID_SPELL_REPLACE:
        ReplaceMisspelledWord(result.secondText);
        return true;
    case ZO_EDIT_ID_SPELL_ADD:
        AddToDictionary(result.secondText);
        return true;
    default:
        return false;
    }
}

bool ZoEditCtrlData::RunFormatCommand(const ZoMenuInfoEx& result)
{
    switch (result.commandId)
    {
    case ZO_EDIT_ID_BOLD:
        ToggleBold();
        return true;
    case ZO_EDIT_ID_ITALIC:
        ToggleItalic();
        return true;
    case ZO_EDIT_ID_UNDERLINE:
        ToggleUnderline();
        return true;
    case ZO_EDIT_ID_SIZE_SMALL:
        ApplyFontAttribute(L"size", L"75%");
        return true;
    case ZO_EDIT_ID_SIZE_MEDIUM:
        ApplyFontAttribute(L"size", L"100%");
        return true;
    case ZO_EDIT_ID_SIZE_LARGE:
        ApplyFontAttribute(L"size", L"150%");
        return true;
    case ZO_EDIT_ID_COLOR:
        ApplyFontAttribute(L"color", ToMarkupColor(static_cast<COLORREF>(GetItemData(result))));
        return true;
    case ZO_EDIT_ID_VIEW_MODE:
        m_options.designView = GetItemData(result) != 0;
        CommitChange(/*endEditing=*/true, ZoEditNotify::IfChanged);
        return true;
    default:
        return false;
    }
}

void ZoEditCtrlData::ReplaceMisspelledWord(ZoString description)
{
    const int token = ZoTextToInt(description.PopItem());
    const int start = ZoTextToInt(description.PopItem());
    const int end = ZoTextToInt(description.PopItem());
    m_selection.Set(ZoEditCtrlPosition(*this, token, start), ZoEditCtrlPosition(*this, token, end));
    m_selection.Clamp();
    InsertText(description.PopItem(), {.keepSelected = true});
}

void ZoEditCtrlData::AddToDictionary(const ZoString& word)
{
    if (!m_spellChecker)
        return;

    m_spellChecker->Check(word, /*suggestions=*/nullptr, /*addWord=*/true, /*interactive=*/true);
    OnSpellCheckerUpdate();
}

void ZoEditCtrlData::ApplyFontAttribute(const wchar_t* name, const ZoString& value)
{
    ZoEditCtrlTag font(MarkupTag::kFont);
    font.AddAttribute(name, value);
    ApplyTagToSelection(font);
}
