#pragma once

#include "core/containers/ZoMap.h"
#include "ui/controls/ZoButton.h"
#include "ui/controls/ZoPopupBottomButtonsWnd.h"
#include "ui/controls/ZoStatic.h"
#include "ui/window/ZoPopupWnd.h"

// The standard buttons of a dialog.
enum class ZoDialogButton
{
    Ok = IDOK,
    Cancel = IDCANCEL,
    Help = IDHELP,
    Left = 100,
    Apply = 101,
};

// A popup with a row of standard buttons along its bottom edge and a line above them, all of which it owns. A derived
// dialog calls this OnLayout first and places its own controls in what remains.
class ZoOkCancelPopupWnd : public ZoPopupWnd
{
public:
    ZO_WND_CLASS(ZoOkCancelPopupWnd, ZoPopupWnd);

    void OnClose() override;
    void OnLayout(CLayoutHelper& layout) override;
    void OnInitialize() override;
    ZoSize* CalcIdealSize(ZoSize* result, ZoSize content, Margins margins, ContentSize contentSize) override;
    using ZoPopupWnd::CalcIdealSize;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override { EndPopup(ZoPopupResult::kCancel); }

    // Null for a button that the dialog does not have, and while it has no window.
    ZoButton* GetButton(ZoDialogButton id) const;

    // The separator line.
    ZoStatic* GetLabel() const { return m_label.Get(); }

protected:
    // Help, Cancel, OK and Apply from the right, and the left button at the left.
    virtual void LayoutButtons(CLayoutHelper& row, const ZoSize& buttonSize);
    virtual void OnLayoutBottomBar() {}

    // The part of the row that the buttons left free is the derived dialog's.
    virtual void OnButtonsLaidOut(CLayoutHelper& /*row*/, const ZoSize& /*buttonSize*/) {}

    virtual bool HasOKButton() const { return !m_hideOk; }
    virtual bool HasCancelButton() const { return !m_doneMode; }
    virtual bool HasApplyButton() const { return false; }
    virtual bool HasHelpButton() const { return false; }
    virtual bool HasLeftButton() const { return false; }
    virtual bool HasLabel() const { return true; }

    virtual void OnApply() {}
    virtual void OnHelp() {}
    virtual void OnLeftButton() {}

    // The buttons themselves. Enter, Esc and the close box go straight to OnOK and OnCancel.
    virtual void OnOKClicked() { OnOK(); }
    virtual void OnCancelClicked() { OnCancel(); }
    virtual void OnApplyClicked() { OnApply(); }
    virtual void OnHelpClicked() { OnHelp(); }
    virtual void OnLeftClicked() { OnLeftButton(); }

    // These three are read when the window is made. In done mode OK reads "Done", there is no Cancel, and the close box
    // means OK. A caption given here is not translated.
    void SetDoneMode(bool doneMode) { m_doneMode = doneMode; }
    void SetHideOK(bool hide) { m_hideOk = hide; }
    void OverrideCaption(ZoDialogButton id, const ZoString& caption) { m_captions.SetAt(id, caption); }

    void SetButtonCaptions();

    // A child of the dialog that is shown instead of the buttons.
    void SetBottomBar(ZoPopupBottomButtonsWnd* bar) { m_bottomBar = bar; }

private:
    ZoTypedWndPtr<ZoButton> CreateDialogButton(bool wanted, void (ZoOkCancelPopupWnd::*onClicked)());
    void SetCaption(ZoDialogButton id, const wchar_t* standardCaption);
    ZoSize GetButtonSize() const;
    void PlaceAtRight(const ZoWndPtr& button, CLayoutHelper& row, int width);
    void PlaceBottomBar(const CLayoutHelper& row);

    ZoTypedWndPtr<ZoStatic> m_label;
    ZoTypedWndPtr<ZoButton> m_okButton;
    ZoTypedWndPtr<ZoButton> m_cancelButton;
    ZoTypedWndPtr<ZoButton> m_applyButton;
    ZoTypedWndPtr<ZoButton> m_helpButton;
    ZoTypedWndPtr<ZoButton> m_leftButton;
    ZoTypedWndPtr<ZoPopupBottomButtonsWnd> m_bottomBar;
    ZoMap<ZoDialogButton, ZoString> m_captions;
    bool m_doneMode = false;
    bool m_hideOk = false;
};
