// What a module built without a C run-time still needs from one: the heap behind new and delete, and the few symbols
// that the compiler itself refers to. The string functions come from ntdll, which exports them.

#include "core/Win32.h"

#include <cstddef>
#include <new>

// Marks the module as one that uses floating point; the compiler refers to it whenever a double appears.
extern "C" int _fltused = 0;

// Fills the slots of pure virtual functions: reaching one is a fault of the caller.
extern "C" int __cdecl _purecall()
{
    __builtin_trap();
}

void* operator new(std::size_t size)
{
    void* const block = ::HeapAlloc(::GetProcessHeap(), 0, size ? size : 1);
    if (!block)
        __builtin_trap();
    return block;
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

// A block that the heap refuses was freed before or never came from it. Wine's heap checks see to the refusal.
void operator delete(void* block) noexcept
{
    if (block && !::HeapFree(::GetProcessHeap(), 0, block))
        __builtin_trap();
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    operator delete(block);
}
