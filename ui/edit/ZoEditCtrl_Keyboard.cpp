// The edit control's keys and typed characters, surrogate pairs and the accent menu.

#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/ZoDllString.h"
#include "core/host/ZoScopedTimingLog.h"
#include "core/host/api/IZoStringTools.h"
#include "core/text/ZoStringGlobals.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/window/ZoKeyboard.h"
#include "ui/window/ZoWndQueries.h"

#include <cwctype>
#include <utility>

namespace
{
// Menu ids are this base plus the index into the variants, so index 2 becomes 10002.
constexpr int kFirstAccentId = 10000;

bool IsPrintable(wchar_t ch)
{
    constexpr wchar_t kLastLatin1 = 0xFF;
    constexpr wctype_t kPrintableClasses = C1_UPPER | C1_LOWER | C1_DIGIT | C1_PUNCT | C1_BLANK | C1_ALPHA | C1_DEFINED;
    // Above Latin-1, belonging to one of the classes is enough.
    return ch <= kLastLatin1 ? ZoStringGlobals::IsPrintable(ch) : std::iswctype(ch, kPrintableClasses) != 0;
}

// Without string tools the result is empty, which ShowAccentMenu takes as nothing to offer. The
// inner block ends `lent` before `variants` is returned.
ZoString GetCharacterVariants(wchar_t letter)
{
    ZoString variants;
    if (const IZoStringTools* tools = GetHostStringTools())
    {
        ZoDllString lent(variants);
        tools->GetCharacterVariants(letter, lent);
    }
    return variants;
}
} // namespace

void ZoEditCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // With Alt down the key skips the model and goes straight to the base class.
    if (!ZoIsKeyDown(VK_MENU))
    {
        const ZoSurvived<bool> consumed =
            ApplyKey(key, {.ctrl = ZoIsKeyDown(VK_CONTROL), .shift = ZoIsKeyDown(VK_SHIFT)});
        // IsGone has to be tested first, since a destroyed control leaves no answer to read and
        // must not reach the base call.
        if (consumed.IsGone() || consumed.Value())
            return;
    }
    ZoControlWnd::OnKeyDown(key, repeat, flags);
}

void ZoEditCtrl::OnKeyUp(UINT key, UINT repeat, UINT flags)
{
    // Any key going up ends the hold, not just that of the letter.
    m_heldCharacter = 0;
    ZoControlWnd::OnKeyUp(key, repeat, flags);
}

void ZoEditCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    const ZoScopedTimingLog log(L"ZoEditCtrl::OnChar");
    const auto ch = static_cast<wchar_t>(character);
    if (!Options().password)
        ZoLog(log.GetName(), L"%c, Repeat %d, flags %d", ch, repeat, flags);

    // Remembers the character and compares it with the last in one step: a second "e" with no
    // key-up between them counts as held.
    const bool isHeld = std::exchange(m_heldCharacter, ch) == ch;
    const bool isSurrogate = IS_HIGH_SURROGATE(ch) || IS_LOW_SURROGATE(ch);
    // A tab is text only if the options keep tabs. Surrogate halves bypass the printable test, as
    // neither is a character by itself.
    const bool inserts = ch == L'\t' ? Options().keepTabs : isSurrogate || IsPrintable(ch);

    // The typed character is the last thing that the handler does, whatever becomes of the control.
    if (!IsEditing() || !inserts)
        ZoControlWnd::OnChar(character, repeat, flags);
    else if (isSurrogate)
        static_cast<void>(InsertSurrogate(ch));
    else if (isHeld && std::iswalpha(ch) != 0)
        static_cast<void>(PickAccent(ch));
    else
        static_cast<void>(InsertText(ZoString(&ch, 1)));
}

// The halves of a pair arrive as two characters. They go in together, so that no length limit or undo parts them.
ZoFate ZoEditCtrl::InsertSurrogate(wchar_t half)
{
    // For U+1F600, D83D is stored and DE00 then inserts both. A low half with none waiting is
    // dropped, and a new high half replaces the old. The stored half is cleared before InsertText,
    // which may destroy the control.
    if (IS_HIGH_SURROGATE(half))
        m_highSurrogate = half;
    else if (const wchar_t high = std::exchange(m_highSurrogate, 0))
        return InsertText(ZoString(&high, 1) + half).Fate();
    return WindowFate();
}

// Holding a letter down offers its accented forms instead of repeating it. The choice replaces the letter.
ZoFate ZoEditCtrl::PickAccent(wchar_t letter)
{
    // The key may go up while the menu is open without OnKeyUp running here. Clearing now keeps
    // the next press from counting as held.
    m_heldCharacter = 0;
    if (IsReadOnly())
        return WindowFate();

    const ZoSurvived<std::optional<wchar_t>> choice = ShowAccentMenu(letter);
    if (choice.IsGone())
        return ZoFate::Gone;
    const std::optional<wchar_t> variant = choice.Value();
    // Messages were handled while the menu was open, so the state tested before it may have
    // changed.
    if (!variant || !IsEditing() || !GetModel().IsEnabled() || IsReadOnly())
        return WindowFate();

    // Removes the letter that the first press inserted: a held "e" gives way to the chosen "é".
    GetSelection().DeleteSelection(ZoEditDirection::Backward);
    return InsertText(ZoString(&*variant, 1)).Fate();
}

ZoSurvived<std::optional<wchar_t>> ZoEditCtrl::ShowAccentMenu(wchar_t letter)
{
    const ZoString variants = GetCharacterVariants(letter);
    if (variants.IsEmpty())
        return std::optional<wchar_t>();

    ZoMenuManager manager;
    IZoMenu& menu = *manager.CreateMenu(this);
    // Each variant becomes one item, and the doubled percent signs come out of Format as one.
    for (int index = 0; index < variants.GetLength(); ++index)
        menu.AddItem(kFirstAccentId + index,
                     ZoString::Format(L"<font size=\"175%%\">%s</font>", variants.Mid(index, 1)));

    const ZoSurvived<ZoMenuInfoEx> choice = TrackContextMenu(manager, ClientToScreen(GetCaretRect().TopLeft()));
    if (choice.IsGone())
        return ZoSurvived<std::optional<wchar_t>>::Gone();
    // Undoes the offset. An id outside the range means no choice: 0 would give -10000.
    const int index = choice.Value().commandId - kFirstAccentId;
    return index >= 0 && index < variants.GetLength() ? std::optional(variants[index]) : std::nullopt;
}

bool ZoEditCtrl::WantsKey(UINT key) const
{
    const ZoEditCtrlOptions& options = Options();
    switch (key)
    {
    case VK_TAB:
        // An offer counts while the caret lies before the anchor, for example caret 2 and anchor
        // 5.
        return options.keepTabs || (HasTypeAheadOffer() && GetSelection().GetCaret() < GetSelection().GetAnchor()) ||
               IsSuggestionPopupVisible(ZoSuggestionRow::Selected);
    case VK_RETURN:
        // With Shift down a visible popup is enough; without it, a row must be selected.
        return options.multiLine || options.notifyOnEnter || options.consumeEnter ||
               IsSuggestionPopupVisible(ZoIsKeyDown(VK_SHIFT) ? ZoSuggestionRow::Any : ZoSuggestionRow::Selected);
    case VK_ESCAPE:
        // Outside editing, Escape is left to others.
        return IsEditing();
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

LRESULT ZoEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message != WM_KEYDOWN && message != WM_KEYUP) || wParam != VK_CONTROL)
        return 0;

    ZoLog(L"ZoEditCtrl::WindowProc", L"WM_KEYDOWN, %d, %d", wParam, lParam);
    // Ctrl can change while the mouse rests, when no mouse move would cause the redraw.
    InvalidateLineAt(ZoGetCursorClientPos(this));
    return 1;
}
