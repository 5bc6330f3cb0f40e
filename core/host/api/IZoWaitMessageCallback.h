#pragma once

// Told when the user cancels a wait message. It must outlive the message, and may be called on any thread.
// The host's table has the deleting destructor behind the notification; the host never deletes a callback, but the
// slot keeps the table the length that the host declares.
class IZoWaitMessageCallback
{
public:
    virtual void OnWaitMessageCancel() = 0;

    // The deleting destructor (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

protected:
    ~IZoWaitMessageCallback() = default;
};
