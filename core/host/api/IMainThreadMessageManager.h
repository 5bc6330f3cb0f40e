#pragma once

#include <cstdint>

class IMainThreadMessageManagerCallback;

// Carries messages from any thread to the user-interface thread, in the order of posting. Owned by the host.
class IMainThreadMessageManager
{
public:
    virtual bool PostMessage(IMainThreadMessageManagerCallback* callback, int message, std::int64_t param) = 0;
    // Delivers the callback's queued messages now; true when there were any.
    virtual bool DispatchPending(IMainThreadMessageManagerCallback* callback) = 0;
    // Drops the callback's queued messages. May be called from inside a delivery.
    virtual void Unregister(IMainThreadMessageManagerCallback* callback) = 0;

protected:
    ~IMainThreadMessageManager() = default;
};
