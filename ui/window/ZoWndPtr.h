#pragma once

#include "core/Win32.h"
#include "ui/window/IZoWndDeleteProbe.h"

#include <cstddef>

// A weak pointer to a window: it reads as null once the window object is deleted. Given a native handle that no
// framework window owns, it makes a wrapper window for the handle and owns that.
// The host's libraries hold these too, so all but the handle operations work through virtual calls alone.
class ZoWndPtr : private IZoWndDeleteProbe
{
public:
    ZoWndPtr() = default;
    ZoWndPtr(std::nullptr_t) {}
    ZoWndPtr(ZoWnd* window) { Set(window); }
    explicit ZoWndPtr(HWND handle) { SetHandle(handle); }
    ZoWndPtr(const ZoWndPtr& other);
    ZoWndPtr& operator=(const ZoWndPtr& other);
    ~ZoWndPtr();

    // A wrapped handle is looked up again, since a framework window may have attached to it meanwhile.
    void Assign(const ZoWndPtr& other);

    // Wrappers are never shared: given one, the pointer makes its own for the same handle.
    void Set(ZoWnd* window);

    // Points at the framework window that owns the handle, or else at a new wrapper. Null empties the pointer.
    void SetHandle(HWND handle);

    void Reset();

    // A wrapper lives only as long as this pointer, so don't keep the result of a temporary.
    [[nodiscard]] ZoWnd* Get() const { return m_target; }
    ZoWnd* operator->() const { return m_target; }
    ZoWnd& operator*() const { return *m_target; }
    explicit operator bool() const { return m_target != nullptr; }

    // Holds nothing. A pointer whose window was deleted is null, but not empty until it is set again.
    [[nodiscard]] bool IsEmpty() const { return m_kind == Kind::Empty; }

    // The object exists and stands for a live window.
    [[nodiscard]] bool IsAlive() const;

    // The target's native handle; null without a target and for a windowless control.
    [[nodiscard]] HWND GetHandle() const;

    // Not symmetric, hence no operator==. A wrapper compares handles; a pointer to a framework window compares
    // objects, so after that window's death it equals every null pointer; an empty pointer equals only empty ones.
    [[nodiscard]] bool IsSame(const ZoWndPtr& other) const;

private:
    enum class Kind
    {
        Empty,
        Registered, // in the target's probe list, until the target dies
        Owning,     // the target is this pointer's own wrapper
    };

    void OnWndDeleted(ZoWnd* window) override;
    // A ZoTypedWndPtr adds nothing to destroy, so this serves it too.
    void* DeletingDestructor(unsigned int flags) noexcept override;
    void Replace(ZoWnd* target, Kind kind);

    // How a module takes over another pointer's wrapper: the framework window that has since attached to its handle
    // (or null), and a new wrapper for the handle. Each module that holds these pointers defines both. A wrapper that
    // another module made may be laid out by another compiler, so the library asks it for nothing but its handle.
    static ZoWnd* FindOwnerOf(const ZoWnd& wrapper);
    static ZoWnd* NewWrapperLike(const ZoWnd& wrapper);

    ZoWnd* m_target = nullptr;
    Kind m_kind = Kind::Empty;
};

// A ZoWndPtr whose target is known to be a T. It can be declared while T is incomplete.
template <class T>
class ZoTypedWndPtr : public ZoWndPtr
{
public:
    ZoTypedWndPtr() = default;
    ZoTypedWndPtr(std::nullptr_t) {}
    ZoTypedWndPtr(T* window) : ZoWndPtr(window) {}

    void Assign(const ZoTypedWndPtr& other) { ZoWndPtr::Assign(other); }
    void Set(T* window) { ZoWndPtr::Set(window); }
    void SetHandle(HWND handle) = delete;

    [[nodiscard]] T* Get() const { return static_cast<T*>(ZoWndPtr::Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};
