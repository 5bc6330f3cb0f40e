#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// A growable block of bytes for downloads and raw file contents. It owns the block. Sizes often come from outside,
// so running out of memory is an answer here, not an exception.
class ZoBuffer
{
public:
    static constexpr std::int64_t kDefaultStep = 16384;

    // What Grow does with the bytes that it adds: whether it zeroes them, and whether they count as used or are only
    // spare room after the bytes in use.
    enum class Fill
    {
        Leave,
        Zeros
    };
    enum class Added
    {
        Used,
        Spare
    };

    ZoBuffer() = default;
    ZoBuffer(ZoBuffer&& other) noexcept;
    ZoBuffer& operator=(ZoBuffer&& other) noexcept;

    [[nodiscard]] std::uint8_t* GetData() { return m_data.get(); }
    [[nodiscard]] const std::uint8_t* GetData() const { return m_data.get(); }
    [[nodiscard]] std::int64_t GetSize() const { return m_size; }
    [[nodiscard]] std::int64_t GetCapacity() const { return m_capacity; }
    [[nodiscard]] bool IsEmpty() const { return m_size == 0; }
    [[nodiscard]] std::span<const std::uint8_t> View() const { return {GetData(), static_cast<std::size_t>(m_size)}; }

    // Makes room for `add` bytes after those in use, raising the capacity by at least `step` if it must. Answers the
    // first of them, or null, with nothing changed, if memory ran out.
    [[nodiscard]] std::uint8_t* Grow(std::int64_t add, Fill fill = Fill::Leave, std::int64_t step = kDefaultStep,
                                     Added added = Added::Used);
    // Cuts the bytes in use, or adds uninitialised ones. False if memory ran out.
    bool SetSize(std::int64_t size);
    // Replaces the contents. False if there is nothing to copy, which empties the buffer, or if memory ran out.
    bool SetData(const void* data, std::int64_t size);
    // The offset of the first occurrence, or -1.
    [[nodiscard]] std::int64_t Find(std::span<const std::uint8_t> pattern) const;
    void Free();

private:
    std::unique_ptr<std::uint8_t[]> m_data;
    std::int64_t m_size = 0;
    std::int64_t m_capacity = 0;
};
