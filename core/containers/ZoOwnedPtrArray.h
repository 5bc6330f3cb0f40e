#pragma once

#include "core/containers/ZoCoreArray.h"

#include <memory>
#include <utility>

// A growable array of pointers that deletes an object when its pointer is removed or replaced, and all of them with
// itself. An object has left the array by the time its destructor runs.
template <typename T>
class ZoOwnedPtrArray : public ZoCoreArray<T*>
{
    using Base = ZoCoreArray<T*>;

public:
    ZoOwnedPtrArray() = default;
    explicit ZoOwnedPtrArray(bool ownsElements) : m_ownsElements(ownsElements) {}
    ZoOwnedPtrArray(ZoOwnedPtrArray&&) noexcept = default;
    ZoOwnedPtrArray& operator=(ZoOwnedPtrArray&&) noexcept = default;
    ~ZoOwnedPtrArray() override { this->RemoveAll(); }

    [[nodiscard]] bool OwnsElements() const { return m_ownsElements; }
    void SetOwnsElements(bool owns) { m_ownsElements = owns; }

    // The element, or null for an index outside the array.
    [[nodiscard]] T* GetAt(int index) const { return this->IsValidIndex(index) ? (*this)[index] : nullptr; }

    using Base::Add;
    using Base::InsertAt;

    int Add(std::unique_ptr<T> object) { return InsertAt(this->GetCount(), std::move(object)); }

    int InsertAt(int index, std::unique_ptr<T> object)
    {
        this->SetCapacity(this->GetCount() + 1); // Should this throw, the object still has its owner.
        return InsertAt(index, object.release());
    }

    // Takes over all the objects of another array.
    void Append(ZoOwnedPtrArray&& other)
    {
        ZoOwnedPtrArray taken(std::move(other));
        this->SetCapacity(this->GetCount() + taken.GetCount());
        taken.SetOwnsElements(false);
        for (T* object : taken)
            Add(object);
    }

    // Removes an object and hands it to the caller instead of deleting it.
    [[nodiscard]] std::unique_ptr<T> Detach(int index) { return std::unique_ptr<T>(this->TakeAt(index)); }

protected:
    void DestroyElement(T*& element) override
    {
        if (m_ownsElements)
            std::default_delete<T>()(element);
    }

private:
    bool m_ownsElements = true;
};
