#pragma once

#include <atomic>
#include <cstdint>

// The base of an object that several owners share, on any threads: each holds one reference, and the last release
// deletes it. The count starts at 0, so a new object belongs to nobody until its first holder takes it.
class CReferenceCountedObject
{
public:
    CReferenceCountedObject() = default;
    CReferenceCountedObject(const CReferenceCountedObject&) = delete;
    CReferenceCountedObject& operator=(const CReferenceCountedObject&) = delete;
    virtual ~CReferenceCountedObject() = default;

    // Both answer the new count.
    virtual std::int32_t AddRef();
    // The release that leaves no reference deletes the object. The count then stands at 1 during the destructor, so
    // a reference taken and given back there cannot delete it a second time.
    virtual std::int32_t Release();

private:
    std::atomic<std::int32_t> m_count = 0;
};
