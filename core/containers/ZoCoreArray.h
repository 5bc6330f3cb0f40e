#pragma once

#include "core/containers/ZoArrayBase.h"
#include "core/containers/ZoCapacity.h"

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

// Whether a T may be moved to another address as plain bytes. Arrays move other types one by one.
template <typename T>
inline constexpr bool kIsRelocatable = std::is_trivially_copyable_v<T>;

// The storage and operations shared by ZoArray (values) and ZoOwnedPtrArray (owned objects). It owns its element
// block. Values are taken by copy, so an argument may be an element of the same array.
template <typename T>
class ZoCoreArray : public ZoArrayBase
{
public:
    using value_type = T;
    using const_iterator = const T*;

    ~ZoCoreArray() override { FreeBlock(); }

    T& operator[](int index)
    {
        assert(IsValidIndex(index));
        return m_elements[index];
    }

    const T& operator[](int index) const
    {
        assert(IsValidIndex(index));
        return m_elements[index];
    }

    [[nodiscard]] T& GetLast() { return (*this)[m_count - 1]; }
    [[nodiscard]] const T& GetLast() const { return (*this)[m_count - 1]; }

    [[nodiscard]] T* begin() { return m_elements; }
    [[nodiscard]] T* end() { return m_elements + m_count; }
    [[nodiscard]] const T* begin() const { return m_elements; }
    [[nodiscard]] const T* end() const { return m_elements + m_count; }

    // The index of the first equal element, or -1.
    template <typename Value>
    [[nodiscard]] int Find(const Value& value) const
    {
        const T* found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    template <typename Value>
    [[nodiscard]] bool Contains(const Value& value) const
    {
        return Find(value) >= 0;
    }

    // Answers the new element's index.
    int Add(T value)
    {
        SetCapacity(m_count + 1);
        std::construct_at(end(), std::move(value));
        return m_count++;
    }

    // Clamps the index to the array and answers the one used.
    int InsertAt(int index, T value)
    {
        index = std::clamp(index, 0, m_count);
        SetCapacity(m_count + 1);
        Relocate(m_elements + index + 1, m_elements + index, m_count - index);
        std::construct_at(m_elements + index, std::move(value));
        ++m_count;
        return index;
    }

    int InsertFirst(T value) { return InsertAt(0, std::move(value)); }

    // Without `destroyOld` an owning array forgets the old object instead of deleting it.
    void SetAt(int index, T value, bool destroyOld = true)
    {
        if constexpr (std::is_pointer_v<T>)
        {
            if ((*this)[index] == value)
                return;
        }
        T old = std::exchange((*this)[index], std::move(value));
        if (destroyOld)
            DestroyElement(old);
    }

    // Does nothing for an index outside the array, and cuts `count` at its end.
    void RemoveAt(int index, int count = 1)
    {
        if (!IsValidIndex(index) || count <= 0)
            return;

        if (count == 1)
        {
            T removed = TakeAt(index);
            DestroyElement(removed);
            return;
        }

        count = std::min(count, m_count - index);
        ZoCoreArray removed;
        removed.SetCapacity(count, ZoCapacity::Exact);
        Relocate(removed.m_elements, m_elements + index, count);
        removed.m_count = count;
        CloseGap(index, count);
        DestroyElements(removed);
    }

    // Removes the first equal element and answers whether there was one.
    template <typename Value>
    bool Remove(const Value& value)
    {
        const int index = Find(value);
        RemoveAt(index);
        return index >= 0;
    }

    // Also frees the element block.
    void RemoveAll()
    {
        ZoCoreArray removed(std::move(*this));
        DestroyElements(removed);
    }

    // Makes room for `count` elements. It never shrinks.
    void SetCapacity(int count, ZoCapacity capacity = ZoCapacity::Grown)
    {
        if (count > m_capacity)
            Reallocate(capacity == ZoCapacity::Exact ? count : GetGrownCapacity(count));
    }

protected:
    ZoCoreArray() = default;

    ZoCoreArray(ZoCoreArray&& other) noexcept : ZoArrayBase(other), m_elements(std::exchange(other.m_elements, nullptr))
    {
        other.m_count = 0;
        other.m_capacity = 0;
    }

    ZoCoreArray& operator=(ZoCoreArray&& other) noexcept
    {
        ZoCoreArray replaced(std::move(other));
        std::swap(m_count, replaced.m_count);
        std::swap(m_capacity, replaced.m_capacity);
        std::swap(m_growthStep, replaced.m_growthStep);
        std::swap(m_elements, replaced.m_elements);
        DestroyElements(replaced);
        return *this;
    }

    // Called for each element that has been removed or replaced. It has left the array by then, so a destructor that
    // runs from here finds the array consistent. A class that overrides this calls RemoveAll from its destructor.
    virtual void DestroyElement(T& /*element*/) {}

    // Removes an element without DestroyElement.
    T TakeAt(int index)
    {
        T taken = std::move((*this)[index]);
        std::destroy_at(m_elements + index);
        CloseGap(index, 1);
        return taken;
    }

private:
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may be pointers.
    static std::size_t GetByteCount(int count) { return static_cast<std::size_t>(count) * sizeof(T); }

    // Moves `count` elements to a place that holds none but may overlap them, and leaves none behind.
    static void Relocate(T* target, T* source, int count)
    {
        if (count <= 0)
            return;

        if constexpr (kIsRelocatable<T>)
        {
            std::memmove(static_cast<void*>(target), static_cast<const void*>(source), GetByteCount(count));
        }
        else
        {
            const bool backwards = std::less<>()(source, target);
            for (int step = 0; step < count; ++step)
            {
                const int index = backwards ? count - 1 - step : step;
                std::construct_at(target + index, std::move(source[index]));
                std::destroy_at(source + index);
            }
        }
    }

    void Reallocate(int capacity)
    {
        T* elements = std::allocator<T>().allocate(static_cast<std::size_t>(capacity));
        Relocate(elements, m_elements, m_count);
        Deallocate();
        m_elements = elements;
        m_capacity = capacity;
    }

    // Only the slots that fall vacant are cleared, so draining an array from its end stays linear.
    void CloseGap(int index, int count)
    {
        Relocate(m_elements + index, m_elements + index + count, m_count - index - count);
        m_count -= count;
        std::memset(static_cast<void*>(end()), 0, GetByteCount(count));
    }

    void DestroyElements(ZoCoreArray& removed)
    {
        for (T& element : removed)
            DestroyElement(element);
    }

    void FreeBlock()
    {
        std::destroy(begin(), end());
        Deallocate();
    }

    void Deallocate()
    {
        if (m_elements)
            std::allocator<T>().deallocate(m_elements, static_cast<std::size_t>(m_capacity));
    }

    T* m_elements = nullptr;
};
