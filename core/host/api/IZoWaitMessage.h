#pragma once

// An implementation defines its deleting destructor with the macro there.
#include "core/ZoBoundary.h" // IWYU pragma: export

// A progress text that the user can cancel. The caller owns it; the host shows it from its delay until it is deleted.
class IZoWaitMessage
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    virtual void SetText(const wchar_t* text) = 0;

protected:
    ~IZoWaitMessage() = default;
};
