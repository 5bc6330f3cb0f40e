#pragma once

#include "core/Win32.h"

#include <utility>

// Owns one system resource and gives it to `Close` when it is replaced or goes out of scope. A zero value is empty.
// The aliases below cover the common kinds; declare another beside its only user.
template <typename Handle, auto Close>
class ZoUniqueHandle
{
public:
    ZoUniqueHandle() = default;
    explicit ZoUniqueHandle(Handle handle) : m_handle(handle) {}
    ZoUniqueHandle(ZoUniqueHandle&& other) noexcept : m_handle(other.Detach()) {}

    ZoUniqueHandle& operator=(ZoUniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    ~ZoUniqueHandle() { Reset(); }

    void Reset(Handle handle = {})
    {
        const Handle old = std::exchange(m_handle, handle);
        if (old && old != handle)
            Close(old);
    }

    // Empties the holder and answers the place for a function's out argument.
    Handle* Receive()
    {
        Reset();
        return &m_handle;
    }

    // Hands the resource over to the caller.
    [[nodiscard]] Handle Detach() { return std::exchange(m_handle, Handle{}); }

    [[nodiscard]] Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Handle{}; }

private:
    Handle m_handle{};
};

using ZoHandle = ZoUniqueHandle<HANDLE, ::CloseHandle>;
using ZoFindHandle = ZoUniqueHandle<HANDLE, ::FindClose>;
using ZoModuleHandle = ZoUniqueHandle<HMODULE, ::FreeLibrary>;
using ZoKeyHandle = ZoUniqueHandle<HKEY, ::RegCloseKey>;
using ZoGlobalHandle = ZoUniqueHandle<HGLOBAL, ::GlobalFree>;
using ZoHookHandle = ZoUniqueHandle<HHOOK, ::UnhookWindowsHookEx>;
using ZoMemoryDC = ZoUniqueHandle<HDC, ::DeleteDC>;

template <typename GdiHandle>
using ZoGdiObject = ZoUniqueHandle<GdiHandle, ::DeleteObject>;

// For the functions that report failure as INVALID_HANDLE_VALUE rather than null.
inline HANDLE ZoNullIfInvalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}
