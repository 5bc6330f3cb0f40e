#include "core/containers/ZoBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace
{
// More than any address space holds, and little enough that sums of sizes cannot overflow.
constexpr std::int64_t kMaxSize = std::int64_t{1} << 48;
} // namespace

ZoBuffer::ZoBuffer(ZoBuffer&& other) noexcept
{
    *this = std::move(other);
}

ZoBuffer& ZoBuffer::operator=(ZoBuffer&& other) noexcept
{
    m_data = std::move(other.m_data);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

std::uint8_t* ZoBuffer::Grow(std::int64_t add, Fill fill, std::int64_t step, Added added)
{
    if (add > kMaxSize)
        return nullptr;
    add = std::max<std::int64_t>(add, 0);

    // Even no bytes get a block, since a null answer would say that memory ran out.
    if (m_size + add > m_capacity || !m_data)
    {
        const std::int64_t capacity = add == 0 ? 0 : std::max(m_capacity + std::min(step, kMaxSize), m_size + add);
        std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(capacity)]);
        if (!data)
            return nullptr;

        std::copy_n(m_data.get(), m_size, data.get());
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::uint8_t* first = m_data.get() + m_size;
    if (fill == Fill::Zeros)
        std::fill_n(first, add, std::uint8_t{});
    if (added == Added::Used)
        m_size += add;
    return first;
}

bool ZoBuffer::SetSize(std::int64_t size)
{
    if (size > m_size)
        return Grow(size - m_size, Fill::Leave, /*step=*/0) != nullptr;

    m_size = std::max<std::int64_t>(size, 0);
    return true;
}

bool ZoBuffer::SetData(const void* data, std::int64_t size)
{
    if (!data || size < 1)
    {
        m_size = 0;
        return false;
    }
    if (!SetSize(size))
        return false;

    std::memmove(m_data.get(), data, static_cast<std::size_t>(size));
    return true;
}

std::int64_t ZoBuffer::Find(std::span<const std::uint8_t> pattern) const
{
    const std::span<const std::uint8_t> bytes = View();
    const auto match = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    return pattern.empty() || match == bytes.end() ? -1 : match - bytes.begin();
}

void ZoBuffer::Free()
{
    *this = ZoBuffer();
}
