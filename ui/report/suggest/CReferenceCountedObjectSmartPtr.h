#pragma once

#include <concepts>
#include <utility>

// One reference to a CReferenceCountedObject: taken when the holder is given the object, and released when it lets
// go of it or is destroyed. Copies hold references of their own.
template <class T>
class CReferenceCountedObjectSmartPtr
{
public:
    CReferenceCountedObjectSmartPtr() = default;
    explicit CReferenceCountedObjectSmartPtr(T* object) { Assign(object); }
    CReferenceCountedObjectSmartPtr(const CReferenceCountedObjectSmartPtr& other) { Assign(other.Get()); }
    CReferenceCountedObjectSmartPtr& operator=(const CReferenceCountedObjectSmartPtr& other)
    {
        if (&other != this)
            Assign(other.Get());
        return *this;
    }
    ~CReferenceCountedObjectSmartPtr() { Assign(nullptr); }

    // Makes an object and holds it from the start, so that a new object is never left without an owner.
    template <class... Args>
    [[nodiscard]] static CReferenceCountedObjectSmartPtr Make(Args&&... args)
    {
        // The reference count owns the object, and this holder takes the first reference at once.
        return CReferenceCountedObjectSmartPtr(
            new T(std::forward<Args>(args)...)); // NOLINT(cppcoreguidelines-owning-memory)
    }

    // Takes a reference to the object and releases the one held before. The object that is held already stays as it is.
    void Assign(T* object)
    {
        if (object == m_object)
            return;
        if (object)
            object->AddRef();
        T* const old = std::exchange(m_object, object);
        const bool wasOwned = std::exchange(m_owned, object != nullptr);
        if (old && wasOwned)
            old->Release();
    }

    [[nodiscard]] T* Get() const { return m_object; }
    T& operator*() const { return *m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
    bool m_owned = false;
};
