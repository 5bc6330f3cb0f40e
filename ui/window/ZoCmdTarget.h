#pragma once

#include "core/Win32.h"
#include "core/containers/ZoArray.h"
#include "core/system/ZoCriticalSection.h"
#include "core/text/ZoString.h"
#include "ui/window/IZoCmdTarget.h"
#include "ui/window/IZoCmdTargetEvents.h"
#include "ui/window/ZoDeleteProbe.h"
#include "ui/window/ZoFate.h"

#include <optional>

// A command target built on a hidden native window, which it owns together with that window's class.
// It must be deleted on the thread that made it.
class ZoCmdTarget : public IZoCmdTarget, public IZoCmdTargetEvents, public ZoDeleteProbeHost
{
public:
    // Delivered through IZoCmdTargetEvents, this timer id pumps the command queue.
    static constexpr UINT kPumpTimerId = 23000;

    ZoCmdTarget();
    ~ZoCmdTarget() override;

    ZoCmdTarget(const ZoCmdTarget&) = delete;
    ZoCmdTarget& operator=(const ZoCmdTarget&) = delete;

    // Makes the hidden window unless it exists; the constructor has tried once already.
    bool Create();

    // The target that owns a window; null for every other window.
    [[nodiscard]] static ZoCmdTarget* FromHandle(HWND handle);
    [[nodiscard]] HWND GetHandle() const { return m_handle; }

    [[nodiscard]] bool IsValid() const override;
    bool PostCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c) override;
    bool PostCommand(const ZoCmd& command) override;
    void SendCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c) override;
    void SendCommand(const ZoCmd& command) override;
    void PumpCommands(IPumpFilter* filter) override;
    bool SetTimer(UINT id, UINT milliseconds) override;
    bool KillTimer(UINT id) override;
    using IZoCmdTarget::OnTimer;

    // Runs the command's handler, which may delete this target, and answers whether the target survived it. The
    // library calls OnCommand only through this.
    ZoFate RunCommand(const ZoCmd& command);

private:
    static LRESULT CALLBACK WindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    void OnTimerEvent(UINT id) final;

    [[nodiscard]] bool IsOwnerThread() const;
    [[nodiscard]] std::optional<ZoCmd> TakeNextCommand(IPumpFilter* filter, int& index);
    bool RequestTimer(const ZoCmd& request);
    bool RunTimerRequest(const ZoCmd& request);
    void PumpPendingTimers();

    ZoCriticalSection m_queueLock;
    DWORD m_ownerThreadId = 0;
    ZoArray<ZoCmd> m_queue;
    HWND m_handle = nullptr;
    ZoString m_className;
};
