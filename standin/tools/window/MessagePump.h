#pragma once

#include "core/host/api/IZoMessagePump.h"

#include <atomic>

class WindowMap;

// The message loop and the shared window procedure. There is one at a time, which the procedure finds by itself.
class MessagePump final : public IZoMessagePump
{
public:
    explicit MessagePump(const WindowMap& windows);
    MessagePump(const MessagePump&) = delete;
    MessagePump& operator=(const MessagePump&) = delete;
    ~MessagePump();

    bool PumpMessage(MSG& message) override;
    void DispatchMessage(MSG& message) override;
    bool RouteMessage(MSG& message, bool dispatch, bool includeParents) override;
    WNDPROC GetWindowProc() override { return WindowProc; }
    void RestoreWindowProc(HWND window, WNDPROC& savedProc) override;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    static inline std::atomic<MessagePump*> s_current = nullptr;

    const WindowMap& m_windows;
    // Counts the messages handed to window objects.
    std::atomic<unsigned> m_deliveries = 0;
};
