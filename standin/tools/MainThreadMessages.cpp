#include "standin/tools/MainThreadMessages.h"

#include "core/host/api/IMainThreadMessageManagerCallback.h"

#include <algorithm>

namespace
{
constexpr UINT kWakeMessage = WM_USER;
} // namespace

MainThreadMessages::MainThreadMessages() : m_window(m_class.Create(this, 0, 0, HWND_MESSAGE)) {}

bool MainThreadMessages::PostMessage(IMainThreadMessageManagerCallback* callback, int message, std::int64_t param)
{
    if (!callback || !m_window)
        return false;
    {
        const ZoAutoLock lock(m_lock);
        m_queue.push_back({callback, message, param});
    }
    // Should the thread's queue be full, the wake-ups that fill it deliver this message too.
    ::PostMessageW(m_window.Get(), kWakeMessage, 0, 0);
    return true;
}

bool MainThreadMessages::DispatchPending(IMainThreadMessageManagerCallback* callback)
{
    return (callback != nullptr) && ::GetCurrentThreadId() == m_threadId && Deliver(callback);
}

void MainThreadMessages::Unregister(IMainThreadMessageManagerCallback* callback)
{
    const ZoAutoLock lock(m_lock);
    std::erase_if(m_queue, [&](const Message& message) { return message.callback == callback; });
}

LRESULT CALLBACK MainThreadMessages::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != kWakeMessage)
        return ::DefWindowProcW(window, message, wParam, lParam);
    WindowClass::GetOwner<MainThreadMessages>(window)->Deliver(nullptr);
    return 0;
}

// Stops at the number of messages that it found, so that a busy worker cannot keep the thread here.
bool MainThreadMessages::Deliver(const IMainThreadMessageManagerCallback* callback)
{
    std::size_t delivered = 0;
    for (const std::size_t limit = GetQueueLength(); delivered < limit; ++delivered)
    {
        const std::optional<Message> message = Take(callback);
        if (!message)
            break;
        message->callback->OnMessage(message->number, message->param);
    }
    return delivered > 0;
}

std::optional<MainThreadMessages::Message> MainThreadMessages::Take(const IMainThreadMessageManagerCallback* callback)
{
    const ZoAutoLock lock(m_lock);
    const auto found = callback ? std::ranges::find(m_queue, callback, &Message::callback) : m_queue.begin();
    if (found == m_queue.end())
        return std::nullopt;
    const Message message = *found;
    m_queue.erase(found);
    return message;
}

std::size_t MainThreadMessages::GetQueueLength()
{
    const ZoAutoLock lock(m_lock);
    return m_queue.size();
}
