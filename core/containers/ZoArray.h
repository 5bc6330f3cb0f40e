#pragma once

#include "core/containers/ZoCoreArray.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

// A growable array of values, copied and moved as a whole like any value. ZoCoreArray has most of its operations.
template <typename T>
class ZoArray : public ZoCoreArray<T>
{
public:
    ZoArray() = default;

    ZoArray(std::initializer_list<T> values)
    {
        this->SetCapacity(static_cast<int>(values.size()));
        for (const T& value : values)
            this->Add(value);
    }

    ZoArray(const ZoArray& other) : ZoCoreArray<T>()
    {
        this->SetCapacity(other.GetCount(), ZoCapacity::Exact);
        Append(other);
    }

    ZoArray(ZoArray&&) noexcept = default;

    // Takes the elements only: the array keeps its own growth step.
    ZoArray& operator=(const ZoArray& other)
    {
        ZoArray copy(other);
        copy.SetGrowthStep(this->m_growthStep);
        *this = std::move(copy);
        return *this;
    }

    ZoArray& operator=(ZoArray&&) noexcept = default;

    bool operator==(const ZoArray& other) const { return std::ranges::equal(*this, other); }

    void Append(const ZoArray& other)
    {
        const int added = other.GetCount();
        this->SetCapacity(this->m_count + added);
        std::uninitialized_copy_n(other.begin(), added, this->end());
        this->m_count += added;
    }

    // Removes elements from the end, or adds empty (zero) ones there.
    void SetSize(int count, ZoCapacity capacity = ZoCapacity::Exact)
    {
        count = std::max(count, 0);
        this->RemoveAt(count, this->m_count - count);
        this->SetCapacity(count, capacity);
        std::uninitialized_value_construct_n(this->end(), count - this->m_count);
        this->m_count = count;
    }
};

// An array of numbers.
template <typename T>
using ZoNumberArray = ZoArray<T>;

// An array of pointers to objects that it does not own; ZoOwnedPtrArray owns them.
template <typename T>
using ZoPointerArray = ZoNumberArray<T*>;
