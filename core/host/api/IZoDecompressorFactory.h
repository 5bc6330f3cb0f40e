#pragma once

// An implementation defines its deleting destructor with the macro there.
#include "core/ZoBoundary.h" // IWYU pragma: export

class IZoDecompressStream;

// Opens gzip sources. The caller owns the factory and each stream; a stream is null when its source cannot be opened.
class IZoDecompressorFactory
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // The bytes are not copied and must outlive the stream.
    [[nodiscard]] virtual IZoDecompressStream* OpenBuffer(const void* data, int size) = 0;
    [[nodiscard]] virtual IZoDecompressStream* OpenFile(const wchar_t* path) = 0;

protected:
    ~IZoDecompressorFactory() = default;
};
