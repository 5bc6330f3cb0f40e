#pragma once

#include "core/Win32.h"

// A window class of the tools library, registered for as long as this object lives.
class WindowClass
{
public:
    WindowClass(const wchar_t* name, WNDPROC procedure);
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;
    ~WindowClass();

    // The procedure finds `owner` again with GetOwner, from the first message after the creation.
    [[nodiscard]] HWND Create(void* owner, DWORD exStyle, DWORD style, HWND parent) const;

    template <typename Owner>
    static Owner* GetOwner(HWND window)
    {
        return reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    }

private:
    const wchar_t* m_name;
};
