#pragma once

#include "core/host/api/IZoDialogs.h"
#include "standin/tools/BusyNotice.h"
#include "standin/tools/ObserverLink.h"

class SettingsStore;

// Message boxes, shown by the system unless the observer answers them, and busy notices.
// The answer to a box that is not to be shown again is kept in the settings.
class Dialogs final : public IZoDialogs
{
public:
    Dialogs(const ObserverLink& observer, SettingsStore& settings) : m_observer(observer), m_settings(settings) {}

    void InitMessageBox(ZoMessageBoxInfo& info, UINT buttons, int defaultId, int cancelId) override;
    void ShowMessageBox(ZoMessageBoxInfo& info, bool modal) override;
    int GetMessageBoxAnswer(const wchar_t* resultText) const override;
    ZoBstr* GetDontShowAgainText(ZoBstr* result, int wording) const override;
    using IZoDialogs::GetDontShowAgainText;
    IZoBusyIndicator* CreateBusyIndicator(const wchar_t* text, int delayMs) override;
    IZoWaitMessage* CreateWaitMessage(const wchar_t* text, int delayMs, int minimumShowMs, bool cancellable, HWND owner,
                                      int style, IZoWaitMessageCallback* callback, bool topmost, int reserved) override;

    void CancelWaitMessages() { m_notices.CancelAll(); }

private:
    const ObserverLink& m_observer;
    SettingsStore& m_settings;
    BusyNotice::Stack m_notices;
};
