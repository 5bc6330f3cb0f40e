#pragma once

// The expanded bytes of one gzip source. The caller owns it.
class IZoDecompressStream
{
public:
    virtual ~IZoDecompressStream() = default;

    // The number of bytes read: 0 at the end, negative when the source is corrupt or cut short.
    virtual int Read(void* buffer, int size) = 0;
};
