#pragma once

// An implementation defines its deleting destructor with the macro there.
#include "core/ZoBoundary.h" // IWYU pragma: export

// A notice that work is going on. The caller owns it; the host shows it from its delay until it is deleted.
class IZoBusyIndicator
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

protected:
    ~IZoBusyIndicator() = default;
};
