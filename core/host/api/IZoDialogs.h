#pragma once

#include "core/Win32.h"
#include "core/ZoBoundary.h"
#include "core/host/api/ZoBstr.h"

class IZoBusyIndicator;
class IZoWaitMessage;
class IZoWaitMessageCallback;
struct ZoMessageBoxInfo;

// The host's message boxes and progress notices. Owned by the host.
class IZoDialogs
{
public:
    // Gives the record its buttons. `buttons` is a Win32 style such as MB_YESNO; the ids are IDYES and the like.
    virtual void InitMessageBox(ZoMessageBoxInfo& info, UINT buttons, int defaultId, int cancelId) = 0;
    // Leaves the answer in the record's result text.
    virtual void ShowMessageBox(ZoMessageBoxInfo& info, bool modal = true) = 0;
    // The button id that a result text stands for, or 0.
    virtual int GetMessageBoxAnswer(const wchar_t* resultText) const = 0;
    // The label of the "don't show again" check box; -1 asks for the standard wording.
    virtual ZoBstr* GetDontShowAgainText(ZoBstr* result, int wording) const = 0;
    [[nodiscard]] ZoBstr GetDontShowAgainText(int wording = -1) const
    {
        return ZoCallReturning<ZoBstr>([&](ZoBstr* result) { return GetDontShowAgainText(result, wording); });
    }

    // The caller owns the result.
    [[nodiscard]] virtual IZoBusyIndicator* CreateBusyIndicator(const wchar_t* text, int delayMs) = 0;
    // The caller owns the result.
    [[nodiscard]] virtual IZoWaitMessage* CreateWaitMessage(const wchar_t* text, int delayMs, int minimumShowMs,
                                                            bool cancellable, HWND owner, int style,
                                                            IZoWaitMessageCallback* callback, bool topmost = true,
                                                            int reserved = 0) = 0;

protected:
    ~IZoDialogs() = default;
};
