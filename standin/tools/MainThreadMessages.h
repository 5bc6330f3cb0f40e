#pragma once

#include "core/host/api/IMainThreadMessageManager.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoUniqueHandle.h"
#include "standin/tools/WindowClass.h"

#include <deque>
#include <optional>

// One queue for all callbacks, emptied by a message-only window of the thread that made this object.
// Messages leave the queue one at a time, so a callback may post, unregister or run a message loop.
class MainThreadMessages final : public IMainThreadMessageManager
{
public:
    MainThreadMessages();

    bool PostMessage(IMainThreadMessageManagerCallback* callback, int message, std::int64_t param) override;
    // Does nothing on any other thread than the user interface's.
    bool DispatchPending(IMainThreadMessageManagerCallback* callback) override;
    void Unregister(IMainThreadMessageManagerCallback* callback) override;

private:
    struct Message
    {
        IMainThreadMessageManagerCallback* callback;
        int number;
        std::int64_t param;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // A null callback stands for all of them.
    bool Deliver(const IMainThreadMessageManagerCallback* callback);
    std::optional<Message> Take(const IMainThreadMessageManagerCallback* callback);
    std::size_t GetQueueLength();

    const DWORD m_threadId = ::GetCurrentThreadId();
    ZoCriticalSection m_lock;
    std::deque<Message> m_queue;
    WindowClass m_class{L"Stand-in Main Thread Messages", WindowProc};
    ZoUniqueHandle<HWND, ::DestroyWindow> m_window;
};
