#include "plugin/CLightingConfigureDlg.h"

#include "core/host/ZoTranslate.h"
#include "core/system/ZoScopedValue.h"
#include "plugin/LightingSettings.h"
#include "ui/controls/ZoCheckbox.h"
#include "ui/controls/ZoStatic.h"
#include "ui/edit/ZoEditCtrl.h"

#include <utility>

void CLightingConfigureDlg::CreateControls(CLayoutHelper& layout)
{
    CreateServerEdit(layout);
    CreateStatusLine(layout);
    CreateHideAllBox(layout);
    CheckServer();
}

void CLightingConfigureDlg::CreateServerEdit(CLayoutHelper& layout)
{
    m_serverEdit = CreateEditCtrl(GetLastSelectedServer());
    AddLabel(m_serverEdit, ZoTranslate(L"Server URL:"));
    LayoutTop(m_serverEdit, layout);

    AddCallback(*m_serverEdit, *this, ZO_NOTIFY_EDIT_DONE, &CLightingConfigureDlg::CheckServer);
    AddCallback(*m_serverEdit, *this, ZO_NOTIFY_EDIT_ENTER, &CLightingConfigureDlg::OnServerEnter);
    // The field keeps Enter for itself, so that it checks the address instead of ending the dialog.
    m_serverEdit->Options().notifyOnEnter = true;
    m_serverEdit->Options().endOnEnter = true;
}

void CLightingConfigureDlg::CreateStatusLine(CLayoutHelper& layout)
{
    m_statusLine = CreateStatic({});
    m_statusLine->ModifyFormat(/*remove=*/ZoTextFlags::kCenter, /*add=*/0);
    m_statusLine->ModifyStaticStyle(/*remove=*/ZoStaticStyle::kSeparator, /*add=*/ZoStaticStyle::kBoxed);
    AddLabel(m_statusLine, ZoTranslate(L"  Status:"));
    LayoutTop(m_statusLine, layout);
}

void CLightingConfigureDlg::CreateHideAllBox(CLayoutHelper& layout)
{
    auto box = std::make_unique<ZoCheckbox>();
    box->Create(this, ZoTranslate(L"Hide the All On and All Off buttons"));
    box->SetCheck(GetHideAllOnAndOff() ? ZoCheckState::Checked : ZoCheckState::Unchecked);
    m_hideAllBox = AddOwnedControl(std::move(box));
    LayoutTop(m_hideAllBox, layout);
}

// Every end of editing leads here, also those that the check's own text and boxes cause, and the one that closing the
// window causes after Cancel has put the old address back.
void CLightingConfigureDlg::CheckServer()
{
    if (m_checking || m_cancelling || !m_serverEdit)
        return;

    // The focus comes back to the field after the check's own box, so without Enter an address that the user has not
    // changed is not checked again: that would only ask the same question again, at every Esc or click.
    const ZoString address = m_serverEdit->GetText();
    if (!std::exchange(m_checkWanted, false) && address == m_client.GetServer())
        return;

    // The object outlives its modal loop, so this holds even if the window goes meanwhile.
    const ZoScopedValue checking(m_checking, true);
    if (TryServer(address) && !m_cancelling)
        TryServer(AmbrelAPI::kDefaultServer);
}

bool CLightingConfigureDlg::TryServer(const ZoString& address)
{
    m_client.SetServer(address);
    // The field's pointer follows it, so a field lost to its owner's handler only leaves the pointer empty.
    if (m_serverEdit)
        static_cast<void>(m_serverEdit->AssignText(m_client.GetServer(), ZoEditNotify::IfChanged, ZoEditInput::Plain));

    // The check may show a box, under which the window and its controls can be destroyed.
    const AmbrelAPI::ServerCheck check = m_client.CheckServer();
    if (m_statusLine)
        m_statusLine->SetText(check.status);
    return check.retryWithDefault;
}

void CLightingConfigureDlg::OnOK()
{
    SetHideAllOnAndOff(m_hideAllBox->GetCheck() != ZoCheckState::Unchecked);
    EndPopup(ZoPopupResult::kOk);
}

void CLightingConfigureDlg::OnCancel()
{
    m_cancelling = true;
    m_client.SetServer(m_serverAtOpen);
    EndPopup(ZoPopupResult::kCancel);
}
