#pragma once

#include "plugin/ambrel/AmbrelAPI.h"
#include "ui/controls/ZoFixedSizeOkCancelPopupWnd.h"

class ZoCheckbox;

// The dialog "Configure Lighting": the Ambrel server's address, its status, and whether the list shows the two entries
// that switch all lights. It has a client of its own. An address is stored as soon as it is checked; Cancel puts the
// old one back.
class CLightingConfigureDlg final : public ZoFixedSizeOkCancelPopupWnd
{
public:
    ZoString GetTitle() const override { return L"Configure Lighting"; }
    ZoString GetPlacementKey() const override { return {}; }
    void OnOK() override;
    void OnCancel() override;

private:
    void CreateControls(CLayoutHelper& layout) override;
    void CreateServerEdit(CLayoutHelper& layout);
    void CreateStatusLine(CLayoutHelper& layout);
    void CreateHideAllBox(CLayoutHelper& layout);

    void CheckServer();
    // Enter asks for a check, also of an address that has not changed. The end of the editing that follows runs it.
    void OnServerEnter() { m_checkWanted = true; }

    // Answers whether the user wants the default server tried instead.
    bool TryServer(const ZoString& address);

    ZoTypedWndPtr<ZoEditCtrl> m_serverEdit;
    ZoTypedWndPtr<ZoStatic> m_statusLine;
    ZoTypedWndPtr<ZoCheckbox> m_hideAllBox;
    AmbrelAPI m_client;
    ZoString m_serverAtOpen = m_client.GetServer();
    bool m_checkWanted = true; // The first check runs when the dialog opens.
    bool m_checking = false;
    bool m_cancelling = false;
};
