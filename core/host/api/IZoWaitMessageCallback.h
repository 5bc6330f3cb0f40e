#pragma once

// Told when the user cancels a wait message. It must outlive the message, and may be called on any thread.
class IZoWaitMessageCallback
{
public:
    virtual void OnWaitMessageCancel() = 0;

protected:
    ~IZoWaitMessageCallback() = default;
};
