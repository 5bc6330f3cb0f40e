#pragma once

#include <cstdint>

// A caller's byte buffer as the host sees it. The host reads and fills it in place, so that no memory changes modules.
class IZoDllBuffer
{
public:
    // Bytes gained by growing are not cleared.
    virtual void SetSize(std::int64_t size) = 0;
    // Null while nothing is allocated.
    virtual void* GetData() = 0;
    virtual std::int64_t GetSize() const = 0;

protected:
    ~IZoDllBuffer() = default;
};
