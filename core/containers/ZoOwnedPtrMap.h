#pragma once

#include "core/containers/ZoMap.h"
#include "core/containers/ZoStringMap.h"

#include <memory>
#include <utility>

// A map to objects that deletes each when its entry is removed or replaced, and all of them with itself.
// Iterating yields {key, pointer} entries.
template <typename Key, typename T, typename Traits = ZoKeyTraits<Key>>
class ZoOwnedPtrMap : private ZoMap<Key, T*, Traits>
{
    using Base = ZoMap<Key, T*, Traits>;

public:
    using KeyArgument = typename Traits::Argument;

    ZoOwnedPtrMap() = default;
    explicit ZoOwnedPtrMap(bool ownsValues) : m_ownsValues(ownsValues) {}
    ZoOwnedPtrMap(ZoOwnedPtrMap&&) noexcept = default;
    ZoOwnedPtrMap& operator=(ZoOwnedPtrMap&&) noexcept = default;
    ~ZoOwnedPtrMap() override { RemoveAll(); }

    using Base::begin;
    using Base::Contains;
    using Base::end;
    using Base::GetCount;
    using Base::IsEmpty;
    using Base::Rehash;
    using Base::Remove;
    using Base::RemoveAll;

    // The key's object, or null.
    [[nodiscard]] T* Lookup(KeyArgument key) const
    {
        T* const* object = Base::Lookup(key);
        return object ? *object : nullptr;
    }

    void SetAt(KeyArgument key, T* object) { Replace(this->LookupOrAdd(key), object); }

    void SetAt(KeyArgument key, std::unique_ptr<T> object)
    {
        T*& held = this->LookupOrAdd(key); // Should this throw, the object still has its owner.
        Replace(held, object.release());
    }

private:
    void Replace(T*& held, T* object)
    {
        T* old = std::exchange(held, object);
        if (old != object)
            DestroyValue(old);
    }

    void DestroyValue(T*& object) override
    {
        if (m_ownsValues)
            std::default_delete<T>()(object);
    }

    bool m_ownsValues = true;
};

// The same with string keys.
template <typename T, ZoKeyCase Case = ZoKeyCase::Ignore>
using ZoStringToOwnedPtrMap = ZoOwnedPtrMap<ZoString, T, ZoStringKeyTraits<Case>>;
