#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// How a type is shaped when another module reads its table of virtual operations or its fields. The host is built by
// Microsoft's compiler, so such a type is laid out as Microsoft's x64 C++ ABI lays it out, whichever compiler builds
// this library; scripts/check-abi lays every boundary header out in both ABIs and compares them.
//
// The deleting destructor. That ABI gives a virtual destructor one slot, the scalar deleting destructor
// `void* (unsigned int flags)`: it destroys the object, frees it too when bit 0 of the flags is set, and answers the
// object's address. GCC gives a virtual destructor two slots, which would move every later one. So an interface that
// one module deletes for another declares that slot by hand as `DeletingDestructor`, and keeps its C++ destructor
// protected and out of the table. Owners delete through ZoBoundaryDeleter (ZoBoundaryPtr, ZoOwnedPtr);
// implementations define the slot with ZO_DELETING_DESTRUCTOR.
//
// Class results. That ABI returns a class, struct or union of any size from a member function through a hidden
// pointer, the first argument after `this`, to storage that the callee constructs, and answers that pointer. GCC puts
// the pointer before `this`, or returns a class of 8 bytes or less in RAX. So a boundary virtual spells the pointer
// out, `virtual ZoRect* GetRect(ZoRect* result) const`; the callee constructs the result with ZoReturn, and a
// non-virtual inline of the same name gives callers the value through ZoCallReturning.
//
// Class arguments. That ABI passes a class that is not trivially copyable by value as the address of a copy that the
// caller made and that the callee destroys; GCC's destroys the copy in the caller. So a boundary virtual that takes
// such a class by value takes ZoByValue<T>, a plain pointer to the caller's copy: the callee receives it with
// ZoReceivedCopy, which destroys the copy when the callee returns, and a caller hands one over with ZoCopyForCallee,
// which leaves the copy to the callee. A non-virtual inline of the natural shape does that for callers.
//
// Beyond these: no boundary virtual takes any other class that is not trivially copyable by value, none is overloaded
// (the ABIs order overloads differently), and no exception crosses.

// Bit 0 of a deleting destructor's flags: free the memory as well.
inline constexpr unsigned int kZoDeleteFrees = 1;

// The object's own destructor, and its memory when the flags say so.
template <class T>
void* ZoRunDeletingDestructor(T* object, unsigned int flags) noexcept
{
    static_assert(std::is_final_v<T> || std::has_virtual_destructor_v<T>,
                  "the deleting destructor must reach the most derived destructor");
    if ((flags & kZoDeleteFrees) != 0)
        delete object; // NOLINT(cppcoreguidelines-owning-memory): the slot's contract is to free the object itself
    else
        object->~T();
    return object;
}

// Defines the deleting-destructor slot in a class that implements a boundary interface.
// NOLINTBEGIN(bugprone-macro-parentheses): it expands to a member function's definition, which parentheses would break.
#define ZO_DELETING_DESTRUCTOR(Class)                                                                                  \
    void* DeletingDestructor(unsigned int flags) noexcept override                                                     \
    {                                                                                                                  \
        return ZoRunDeletingDestructor<Class>(this, flags);                                                            \
    }
// NOLINTEND(bugprone-macro-parentheses)

// Asked only where the type is complete.
template <class T>
concept ZoBoundaryDeletable = requires(T* object)
{
    object->DeletingDestructor(kZoDeleteFrees);
};

// Deletes a boundary object through its deleting-destructor slot, which runs in the module that made it.
struct ZoBoundaryDeleter
{
    template <class T>
    void operator()(T* object) const noexcept
    {
        object->DeletingDestructor(kZoDeleteFrees);
    }
};

template <class T>
using ZoBoundaryPtr = std::unique_ptr<T, ZoBoundaryDeleter>;

// std::make_unique for an object that is deleted through its deleting destructor.
template <class T, class... Args>
ZoBoundaryPtr<T> ZoMakeBoundary(Args&&... args)
{
    return ZoBoundaryPtr<T>(new T(std::forward<Args>(args)...));
}

// Constructs a boundary call's result in the storage that the caller handed over, and answers its address.
template <class T, class... Args>
T* ZoReturn(T* result, Args&&... args)
{
    return std::construct_at(result, std::forward<Args>(args)...);
}

// Calls a slot that constructs its result at the address it is given, and answers that result as a value.
template <class T, class Slot>
T ZoCallReturning(Slot&& slot)
{
    if constexpr (std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>)
    {
        T result;
        std::forward<Slot>(slot)(&result);
        return result;
    }
    else
    {
        alignas(T) std::byte storage[sizeof(T)];
        T* const result = std::forward<Slot>(slot)(std::launder(reinterpret_cast<T*>(storage)));
        T value = std::move(*result);
        // Named, so that no compiler looks for a virtual destructor: the result is exactly a T.
        result->T::~T();
        return value;
    }
}

// A class argument as the host's compiler passes it by value: the address of the caller's copy, which is the callee's
// to destroy. It is a plain pointer, so that both ABIs pass it alike.
template <class T>
class ZoByValue
{
public:
    explicit ZoByValue(T* copy) noexcept : m_copy(copy) {}

    [[nodiscard]] T* GetCopy() const noexcept { return m_copy; }

private:
    T* m_copy;
};

// The callee's side of a ZoByValue: the caller's copy, read in place and destroyed when this goes out of scope.
// Receive each argument exactly once, first thing in the slot.
template <class T>
class ZoReceivedCopy
{
public:
    explicit ZoReceivedCopy(ZoByValue<T> argument) noexcept : m_copy(argument.GetCopy()) {}
    ZoReceivedCopy(const ZoReceivedCopy&) = delete;
    ZoReceivedCopy& operator=(const ZoReceivedCopy&) = delete;
    // Named, so that no compiler looks for a virtual destructor: the copy is exactly a T.
    ~ZoReceivedCopy() { m_copy->T::~T(); }

    [[nodiscard]] const T& Value() const noexcept { return *m_copy; }
    operator const T&() const noexcept { return *m_copy; } // NOLINT(google-explicit-constructor): it stands for T
    const T& operator*() const noexcept { return *m_copy; }
    auto operator->() const noexcept { return m_copy->operator->(); }

private:
    T* m_copy;
};

// The caller's side of a ZoByValue: a copy of the value, made in storage that lives until the end of the call's full
// expression, and never destroyed here, since the callee destroys it.
template <class T>
class ZoCopyForCallee
{
public:
    explicit ZoCopyForCallee(const T& value) { std::construct_at(Copy(), value); }
    ZoCopyForCallee(const ZoCopyForCallee&) = delete;
    ZoCopyForCallee& operator=(const ZoCopyForCallee&) = delete;
    ~ZoCopyForCallee() = default;

    operator ZoByValue<T>() noexcept { return ZoByValue<T>(Copy()); } // NOLINT(google-explicit-constructor)

private:
    T* Copy() noexcept { return std::launder(reinterpret_cast<T*>(m_storage)); }

    alignas(T) std::byte m_storage[sizeof(T)];
};
