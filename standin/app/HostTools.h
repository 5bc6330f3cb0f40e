#pragma once

#include "core/host/api/IZoTools.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/IStandInControl.h"
#include "standin/app/HostLog.h"

#include <cstdio>
#include <string>

// The host program's own hold on the tools library, which it shares with the plug-in. What goes wrong, by the log,
// goes to standard error.
class HostTools final : private IStandInObserver
{
public:
    // Without `windows` the busy indicators stay off the screen. Throws std::runtime_error when the library does not
    // load.
    explicit HostTools(bool windows);
    HostTools(const HostTools&) = delete;
    HostTools& operator=(const HostTools&) = delete;
    ~HostTools();

    // The address that the plug-in will connect to; empty when none is stored.
    [[nodiscard]] std::wstring GetStoredServer() const;
    void StoreServer(const std::wstring& url);

    // Of the window, the dialog and every font asked for from now on.
    void SetScale(double factor);

    // The failures logged so far, by the plug-in or the host's libraries.
    [[nodiscard]] int GetReportCount() const { return m_log.GetReportCount(); }

private:
    void OnLog(const wchar_t* source, const wchar_t* text) override;
    bool OnBusyText(const wchar_t* text) override;

    ZoModuleHandle m_library;
    IZoTools* m_tools = nullptr;
    bool m_windows;
    HostLog m_log{stderr};
};
