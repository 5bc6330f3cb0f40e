/*
 * Joins the window side of an edit control to the model that holds its text: creation, font,
 * focus, timers, tooltip and text access. OnInitialize sets the font and then makes the buttons,
 * and gaining the focus starts or resumes editing in the model. Losing it ends editing, unless the
 * focus is only lent to something that belongs to the control. Calls that can run an owner's
 * handler answer with a ZoFate, and after Gone a caller must return without touching a member.
 */
#include "ui/edit/ZoEditCtrl.h"

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoFont.h"
#include "core/host/api/IZoFontFactory.h"
#include "core/host/api/IZoSkin.h"
#include "ui/controls/ZoButton.h"
// Complete here, where the holder of the composition window is destroyed.
#include "ui/edit/ZoIMECompositionWnd.h" // IWYU pragma: keep
#include "ui/edit/model/ZoEditCtrlMarkupReader.h"
#include "ui/window/ZoFontDescriptor.h"
#include "ui/window/ZoRedraw.h"
#include "ui/window/ZoWndQueries.h"

namespace
{
constexpr int kDefaultTextIndent = 4;

// The scaled left and right indent serves both as the value handed to the skin with its key and as
// the answer when there is no skin.
ZoRect GetSkinTextInsets()
{
    const ZoRect standard(ZoScale(kDefaultTextIndent), 0, ZoScale(kDefaultTextIndent), 0);
    const IZoSkin* skin = GetHostSkin();
    return skin ? skin->GetRect(L"Frame::Edit", L"Indent", standard) : standard;
}
} // namespace

// The unique_ptr holds the control until AddOwnedControl takes it over, so an exception on the way
// frees it.
ZoTypedWndPtr<ZoEditCtrl> ZoCompositeWnd::CreateEditCtrl(const ZoString& text)
{
    auto edit = std::make_unique<ZoEditCtrl>();
    edit->Create(this);
    if (!text.IsEmpty())
        // Without a notice and while the control is not editing yet, setting the text tells no one anything.
        static_cast<void>(edit->AssignText(text, ZoEditNotify::Never, ZoEditInput::Plain));
    return AddOwnedControl(std::move(edit));
}

ZoEditCtrl::ZoEditCtrl() : m_scrollbars(GetHostSkin())
{
    m_windowOptions.textInsets = GetSkinTextInsets();

    // Every edit control has all the search-box buttons; it shows those that its layout places.
    SetHideUnplaced(true);
}

// A control deleted without being destroyed first must still end the searches that read it.
ZoEditCtrl::~ZoEditCtrl()
{
    static_cast<void>(HideSuggestions());
}

// SetFont recalculates the layout before CreateButtons has run, so layout code must cope with
// buttons that are still null.
void ZoEditCtrl::OnInitialize()
{
    ZoControlWnd::OnInitialize();
    SetTabStop(true);
    SetFont(GetHostFontFactory().GetDefaultFont(), ZoRedraw::Invalidate, ZoOwnership::Borrowed);
    // Measured once, in the default font; SetFont does not measure it again.
    m_spaceWidth = GetHostFontFactory().MeasureText(L" ").cx;
    CreateButtons();
}

void ZoEditCtrl::OnUninitialize()
{
    // The searches read this control on their worker threads; hiding waits for them.
    static_cast<void>(HideSuggestions());
    CancelPendingChange();
    ZoControlWnd::OnUninitialize();
}

void ZoEditCtrl::Enable(bool enable)
{
    ZoControlWnd::Enable(enable);
    if (m_searchMenuButton)
        m_searchMenuButton->Enable(GetModel().IsEnabled());
    Invalidate();
}

ZoString* ZoEditCtrl::GetText(ZoString* result) const
{
    return ZoGuardResult(L"ZoEditCtrl::GetText", result, [&] { return GetText(ZoEditTextPart::Whole, ZO_TEXT_PLAIN); });
}

// The window's text operation answers whether the text was taken, which an edit control always does.
void ZoEditCtrl::SetText(const ZoString& text)
{
    // A notice sent from here may destroy the control, so nothing may follow this call.
    static_cast<void>(AssignText(text, ZoEditNotify::IfChanged, ZoEditInput::Plain));
}

// A read-only field is skipped by Tab, but a read-only one with a drop-down stays reachable,
// because its list can still be opened.
bool ZoEditCtrl::IsTabStop() const
{
    return ZoControlWnd::IsTabStop() && (!IsReadOnly() || HasDropDown());
}

// The bold twin is made from the font's descriptor with only the weight changed. The cached sizes
// belong to the old font and must go before the layout is recalculated.
void ZoEditCtrl::SetFont(IZoFont* font, ZoRedraw /*redraw*/, ZoOwnership ownership)
{
    ZoFontDescriptor bold;
    if (font)
        font->GetDescriptor(bold);
    bold.weight = ZoFontDescriptor::kBoldWeight;
    ZoCreateFont(m_boldFont, bold);

    ZoControlWnd::SetFont(font, ZoRedraw::Invalidate, ownership);
    GetLayout().ClearSizeCache();
    RecalcLayout();
}

ZoString ZoEditCtrl::GetTooltipText(const ZoPoint& point)
{
    ZoString title;
    const ZoEditCtrlPosition position(*this, point, kHitExact);
    if (const std::optional<ZoEditCtrlTextDrawPiece> piece = GetLayout().GetPiece(position.GetPiece()))
    {
        ZoEditCtrlMarkupReader reader;
        GetTagsAtPiece(*piece, reader);
        if (const ZoEditCtrlTag* link = reader.FindOpenTag(MarkupTag::kLink))
            title = link->GetAttribute(L"title");
    }

    // Decoding comes first, so that line breaks which it yields are converted too.
    title.XMLDecode();
    title.ReplaceLineBreaks(L"\r\n");
    return title.IsEmpty() ? m_tooltipText : title;
}

void ZoEditCtrl::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case ZO_EDIT_TIMER_CHANGE:
        static_cast<void>(OnChangeTimer());
        return;
    case ZO_EDIT_TIMER_CARET_BLINK:
        return OnCaretBlinkTimer();
    case ZO_EDIT_TIMER_FOCUS:
        // One shot: left running, the timer would pull the focus back at each tick.
        KillTimer(id);
        return SetFocus();
    default:
        return ZoControlWnd::OnTimer(id);
    }
}

void ZoEditCtrl::OnSetFocus(ZoByValue<ZoWndPtr> previous)
{
    const ZoReceivedCopy received(previous);
    ZoGuardBoundary(L"ZoEditCtrl::OnSetFocus", [&] {
        if (ResumeEditing(ZoEditSelectMode::Default) == ZoFate::Gone)
            return;
        ShowOnScreenKeyboard(true);
        static_cast<void>(UpdateSuggestions());
    });
}

void ZoEditCtrl::OnKillFocus(ZoByValue<ZoWndPtr> nextCopy)
{
    const ZoReceivedCopy nextReceived(nextCopy);
    const ZoWndPtr& next = nextReceived.Value();
    ZoGuardBoundary(L"ZoEditCtrl::OnKillFocus", [&] {
        if (CheckSuggestionAutoHide() == ZoFate::Gone)
            return;

        // Editing goes on while a menu, the list, the suggestions or a window owned by this
        // control has the focus.
        const bool focusIsOnlyLent = IsContextMenuOpen() || m_dropDownOpen || IsFocusLentToSuggestions() ||
                                     ZoIsDescendantWnd(next, this, ZoParentChain::ThroughOwners);
        if (focusIsOnlyLent || m_windowOptions.keepEditingOnFocusLoss)
            return;

        if (EndEditing() == ZoFate::Gone)
            return;

        // Repainting precedes the notice, whose handler may destroy the control.
        Invalidate();
        static_cast<void>(Fire(ZO_NOTIFY_KILLFOCUS));
    });
}

// False while a child, such as one of the buttons, has the focus.
bool ZoEditCtrl::HasKeyboardFocus() const
{
    return HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true);
}

bool ZoEditCtrl::OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint&)
{
    const ZoReceivedCopy received(window);
    // The menu opens at the mouse and ignores the point passed in. Editing then resumes with the
    // selection kept.
    if (RunContextMenu(ZoGetCursorClientPos()) == ZoFate::Alive)
        static_cast<void>(ResumeEditing(ZoEditSelectMode::Keep));
    return true;
}

void ZoEditCtrl::OnSysColorChange()
{
    Default();
    Invalidate();
}
