#pragma once

// An implementation defines its deleting destructor with the macro there.
#include "core/ZoBoundary.h" // IWYU pragma: export

// The expanded bytes of one gzip source. The caller owns it.
class IZoDecompressStream
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // The number of bytes read: 0 at the end, negative when the source is corrupt or cut short.
    virtual int Read(void* buffer, int size) = 0;

protected:
    ~IZoDecompressStream() = default;
};
