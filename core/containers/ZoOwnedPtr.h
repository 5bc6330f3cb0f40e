#pragma once

#include "core/ZoBoundary.h"
#include "core/containers/ZoOwnership.h"

#include <concepts>
#include <memory>
#include <utility>

// Holds one object, or one array of them, and knows whether it owns it. Beside what std::unique_ptr does, it can
// merely refer to another's object, so one member serves both "made here" and "lent by the caller". An object that
// another module made is deleted through its deleting destructor, which runs in that module.
template <typename T>
class ZoOwnedPtr
{
public:
    ZoOwnedPtr() = default;
    ZoOwnedPtr(std::nullptr_t) {}
    explicit ZoOwnedPtr(T* object, ZoOwnership ownership = ZoOwnership::Owned)
        : m_object(object), m_flags(FlagsOf(ownership))
    {
    }

    template <std::derived_from<T> Derived, class Deleter>
    requires std::same_as<Deleter, std::default_delete<Derived>> || std::same_as<Deleter, ZoBoundaryDeleter> ZoOwnedPtr(
        std::unique_ptr<Derived, Deleter> object)
        : ZoOwnedPtr(object.release())
    {
    }

    ZoOwnedPtr(ZoOwnedPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_flags(std::exchange(other.m_flags, 0))
    {
    }

    ZoOwnedPtr& operator=(ZoOwnedPtr&& other) noexcept
    {
        const unsigned flags = std::exchange(other.m_flags, 0);
        Hold(std::exchange(other.m_object, nullptr), flags);
        return *this;
    }

    ~ZoOwnedPtr() { Release(); }

    void Reset(T* object, ZoOwnership ownership = ZoOwnership::Owned) { Hold(object, FlagsOf(ownership)); }

    // Takes over an array made with new[].
    void ResetArray(T* objects) { Hold(objects, kOwned | kArray); }

    // Lets go of the object, deleting it when it is owned.
    void Release() { Hold(nullptr, 0); }

    // Lets go of the object without deleting it.
    [[nodiscard]] T* Detach()
    {
        m_flags = 0;
        return std::exchange(m_object, nullptr);
    }

    [[nodiscard]] T* Get() const { return m_object; }
    [[nodiscard]] bool IsOwned() const { return m_object != nullptr && (m_flags & kOwned) != 0; }

    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    static constexpr unsigned kOwned = 1;
    static constexpr unsigned kArray = 2;

    static constexpr unsigned FlagsOf(ZoOwnership ownership) { return ownership == ZoOwnership::Owned ? kOwned : 0; }

    // The old object goes last: its destructor may look at this holder again.
    void Hold(T* object, unsigned flags)
    {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the comparison only makes an incomplete type fail to compile.
        static_assert(sizeof(T) > 0, "deleting an object needs its complete type");
        T* const old = std::exchange(m_object, object);
        const unsigned oldFlags = std::exchange(m_flags, flags);
        if (old == object || (oldFlags & kOwned) == 0)
            return;

        if constexpr (ZoBoundaryDeletable<T>)
        {
            old->DeletingDestructor(kZoDeleteFrees);
        }
        else
        {
            if constexpr (!std::is_abstract_v<T>)
            {
                if ((oldFlags & kArray) != 0)
                    return delete[] old; // NOLINT(cppcoreguidelines-owning-memory): this is the array's holder
            }
            delete old; // NOLINT(cppcoreguidelines-owning-memory): this is the object's holder
        }
    }

    T* m_object = nullptr;
    unsigned m_flags = 0;
};
