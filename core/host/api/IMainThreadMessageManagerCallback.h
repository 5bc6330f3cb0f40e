#pragma once

#include <cstdint>

// Receives, on the user-interface thread, what was posted to it. It must be unregistered before it is destroyed.
class IMainThreadMessageManagerCallback
{
public:
    virtual bool OnMessage(int message, std::int64_t param) = 0;

protected:
    ~IMainThreadMessageManagerCallback() = default;
};
