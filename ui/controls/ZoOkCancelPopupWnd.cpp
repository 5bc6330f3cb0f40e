#include "ui/controls/ZoOkCancelPopupWnd.h"

#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "ui/window/ZoWndMessages.h"

#include <algorithm>

namespace
{
constexpr int kSeparatorHeight = 2; // at 96 DPI

// Takes a strip, and a gap above it, from the bottom of the remaining rectangle.
ZoRect TakeBottomStrip(CLayoutHelper& layout, int height)
{
    ZoRect strip = layout.remaining;
    strip.top = strip.bottom - height;
    layout.remaining.bottom = strip.top - ZoLayoutWnd::GetStandardGap();
    return strip;
}
} // namespace

void ZoOkCancelPopupWnd::OnInitialize()
{
    ZoPopupWnd::OnInitialize();

    m_okButton = CreateDialogButton(HasOKButton(), &ZoOkCancelPopupWnd::OnOKClicked);
    m_cancelButton = CreateDialogButton(HasCancelButton(), &ZoOkCancelPopupWnd::OnCancelClicked);
    m_applyButton = CreateDialogButton(HasApplyButton(), &ZoOkCancelPopupWnd::OnApplyClicked);
    m_helpButton = CreateDialogButton(HasHelpButton(), &ZoOkCancelPopupWnd::OnHelpClicked);
    m_leftButton = CreateDialogButton(HasLeftButton(), &ZoOkCancelPopupWnd::OnLeftClicked);
    if (HasLabel())
        m_label = CreateLabelStatic();

    SetButtonCaptions();
    if (m_okButton)
        m_okButton->SetFocus();
}

ZoTypedWndPtr<ZoButton> ZoOkCancelPopupWnd::CreateDialogButton(bool wanted, void (ZoOkCancelPopupWnd::*onClicked)())
{
    if (!wanted)
        return nullptr;

    ZoTypedWndPtr<ZoButton> button = CreateButton({});
    AddCallback(*button, *this, ZO_NOTIFY_CLICK, onClicked);
    return button;
}

void ZoOkCancelPopupWnd::SetButtonCaptions()
{
    SetCaption(ZoDialogButton::Ok, m_doneMode ? L"Done" : L"OK");
    SetCaption(ZoDialogButton::Cancel, L"Cancel");
    SetCaption(ZoDialogButton::Apply, L"Apply");
    SetCaption(ZoDialogButton::Help, L"Help");
    SetCaption(ZoDialogButton::Left, L"Left");
}

void ZoOkCancelPopupWnd::SetCaption(ZoDialogButton id, const wchar_t* standardCaption)
{
    if (ZoButton* button = GetButton(id))
    {
        const ZoString* ownCaption = m_captions.Lookup(id);
        button->SetText(ownCaption ? *ownCaption : ZoTranslate(standardCaption));
    }
}

ZoButton* ZoOkCancelPopupWnd::GetButton(ZoDialogButton id) const
{
    switch (id)
    {
    case ZoDialogButton::Ok:
        return m_okButton.Get();
    case ZoDialogButton::Cancel:
        return m_cancelButton.Get();
    case ZoDialogButton::Apply:
        return m_applyButton.Get();
    case ZoDialogButton::Help:
        return m_helpButton.Get();
    case ZoDialogButton::Left:
        return m_leftButton.Get();
    }
    return nullptr;
}

void ZoOkCancelPopupWnd::OnLayout(CLayoutHelper& layout)
{
    LayoutAttachedLabels();
    const int gap = GetStandardGap();
    layout.remaining = layout.remaining.Deflated(gap, gap);

    const ZoSize buttonSize = GetButtonSize();
    CLayoutHelper row(TakeBottomStrip(layout, buttonSize.Height()), layout.margin);
    if (m_bottomBar)
        PlaceBottomBar(row);
    else
        LayoutButtons(row, buttonSize);

    if (m_label)
        m_label->SetWindowPos(TakeBottomStrip(layout, ZoScale(kSeparatorHeight)), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Apply and the left button may have long captions, which are not to widen the others.
ZoSize ZoOkCancelPopupWnd::GetButtonSize() const
{
    ZoSize size;
    for (ZoButton* button : {m_okButton.Get(), m_cancelButton.Get(), m_helpButton.Get()})
    {
        const ZoSize ideal = button ? button->GetIdealSize() : ZoSize();
        size = {std::max(size.cx, ideal.cx), std::max(size.cy, ideal.cy)};
    }
    return size;
}

void ZoOkCancelPopupWnd::PlaceBottomBar(const CLayoutHelper& row)
{
    OnLayoutBottomBar();
    LayoutFill(m_bottomBar, row);
    for (const auto* button : {&m_okButton, &m_cancelButton, &m_applyButton, &m_helpButton, &m_leftButton})
    {
        if (*button)
            (*button)->Hide();
    }
}

void ZoOkCancelPopupWnd::LayoutButtons(CLayoutHelper& row, const ZoSize& buttonSize)
{
    const int width = buttonSize.Width();
    PlaceAtRight(m_helpButton, row, width);
    PlaceAtRight(m_cancelButton, row, width);
    if (m_leftButton)
        LayoutLeft(m_leftButton, row);
    PlaceAtRight(m_okButton, row, std::max(GetControlIdealWidth(m_okButton), width));
    PlaceAtRight(m_applyButton, row, std::max(GetControlIdealWidth(m_applyButton), width));
    OnButtonsLaidOut(row, buttonSize);
}

void ZoOkCancelPopupWnd::PlaceAtRight(const ZoWndPtr& button, CLayoutHelper& row, int width)
{
    if (!button)
        return;

    ZoRect rect = row.remaining;
    if (width >= 0)
        rect.left = rect.right - width;
    row.remaining.right = rect.left - GetStandardGap();
    PlaceControl(button, rect);
}

ZoSize* ZoOkCancelPopupWnd::CalcIdealSize(ZoSize* result, ZoSize content, Margins margins, ContentSize contentSize)
{
    ZoSize size;
    ZoPopupWnd::CalcIdealSize(&size, content, margins, contentSize);
    size.cy += GetStandardGap() + GetButtonHeight();
    if (HasLabel())
        size.cy += ZoScale(kSeparatorHeight) + 2 * GetStandardGap();
    return ZoReturn(result, size);
}

void ZoOkCancelPopupWnd::OnClose()
{
    if (m_doneMode)
        OnOK();
    else
        OnCancel();
}

LRESULT ZoOkCancelPopupWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_ZO_POPUPOK:
        OnOK();
        return TRUE;
    case WM_ZO_POPUPCANCEL:
        OnCancel();
        return TRUE;
    default:
        return ZoPopupWnd::OnMessage(message, wParam, lParam);
    }
}
