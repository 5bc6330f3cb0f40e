#pragma once

#include "core/containers/ZoBuffer.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/api/IZoDllBuffer.h"

#include <algorithm>

// Lends a byte buffer to the host for the length of one call, so that the host can read or fill it in place. It is
// made on the stack and does not own the buffer.
class ZoDllBuffer final : public IZoDllBuffer
{
public:
    explicit ZoDllBuffer(ZoBuffer& buffer) : m_buffer(buffer) {}

    // The size stays as it was when memory runs out.
    void SetSize(std::int64_t size) override
    {
        ZoGuardBoundary(L"ZoDllBuffer::SetSize", [&] { m_buffer.SetSize(std::max<std::int64_t>(size, 0)); });
    }
    void* GetData() override { return m_buffer.GetCapacity() > 0 ? m_buffer.GetData() : nullptr; }
    std::int64_t GetSize() const override { return m_buffer.GetSize(); }

private:
    ZoBuffer& m_buffer;
};
