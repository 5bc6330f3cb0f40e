#pragma once

#include "ui/window/ZoBasicWnd.h"

#include <optional>

// The level that receives messages. It enters its handle in the host's window map, through which the host's shared
// window procedure finds it, and turns each message into a call of an event handler.
// It leaves the map, and gives a subclassed window its procedure back, when either the window or the object goes.
class ZoMessageWnd : public ZoBasicWnd
{
public:
    ZO_WND_CLASS(ZoMessageWnd, ZoBasicWnd);

    ~ZoMessageWnd() override;

    // ZoWndEvents
    LRESULT Default() override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

    // ZoBasicWnd
    void Attach(HWND handle) override;

    // Puts the host's shared procedure in front of the attached window's own one, and takes it away again.
    virtual bool Subclass();
    virtual bool Unsubclass();

    // Takes over a window that somebody else made and goes on owning.
    virtual bool SubclassWindow(HWND handle);

    // Whether the window's messages reach this object.
    [[nodiscard]] virtual bool IsFrameworkWindow() const;

    // How many of the queued messages with an id RemovePendingMessages drops.
    enum class PendingCount
    {
        One,
        All,
    };

    // Answers whether there was any.
    virtual bool RemovePendingMessages(UINT message, PendingCount count);

    // The dispatcher. An override passes on what it does not handle. Any message may destroy the window.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Each answers whether it did the job.
    virtual bool OnEraseBkgnd(HDC dc) = 0;
    virtual bool OnSetCursor(const ZoWndPtr& window, int hitTest, int mouseMessage) = 0;

protected:
    ZoMessageWnd() = default;

    // Lets go of the window without destroying it.
    void Detach();

private:
    struct Message
    {
        UINT id = WM_NULL;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    // Each serves one family of messages, and answers nothing for the others.
    std::optional<LRESULT> DispatchMouse(const Message& message);
    std::optional<LRESULT> DispatchKeyboard(const Message& message);
    std::optional<LRESULT> DispatchInputMethod(const Message& message);
    std::optional<LRESULT> DispatchTouch(const Message& message);
    std::optional<LRESULT> DispatchLifeCycle(const Message& message);
    std::optional<LRESULT> DispatchActivation(const Message& message);
    std::optional<LRESULT> DispatchGeometry(const Message& message);
    std::optional<LRESULT> DispatchCommand(const Message& message);
    std::optional<LRESULT> DispatchBroadcast(const Message& message);

    // Runs a handler that answers whether it handled the message. If not, the previous procedure gets the message,
    // provided that the window has survived the handler.
    template <class Handler>
    LRESULT HandleOrDefault(LRESULT handledResult, Handler handler);

    LRESULT HandleCreate(CREATESTRUCTW* create);
    LRESULT HandleFocusChange(const Message& message);
    LRESULT HandleSetCursor(const Message& message);
    LRESULT HandleCommand(UINT id, UINT code);
    LRESULT HandleAppCommand(const Message& message);
    void HandlePaint();
    void HandleGetMinMaxInfo(MINMAXINFO& info);
    void DrawAttentionToPopup();

    WNDPROC m_previousProc = ::DefWindowProcW;
    Message m_currentMessage;
    bool m_painting = false;
};
