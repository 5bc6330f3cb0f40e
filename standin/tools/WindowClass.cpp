#include "standin/tools/WindowClass.h"

#include "standin/tools/ToolsModule.h"

WindowClass::WindowClass(const wchar_t* name, WNDPROC procedure) : m_name(name)
{
    WNDCLASSW description{};
    description.lpfnWndProc = procedure;
    description.hInstance = GetToolsModule();
    description.lpszClassName = name;
    ::RegisterClassW(&description);
}

WindowClass::~WindowClass()
{
    ::UnregisterClassW(m_name, GetToolsModule());
}

HWND WindowClass::Create(void* owner, DWORD exStyle, DWORD style, HWND parent) const
{
    const HWND window =
        ::CreateWindowExW(exStyle, m_name, L"", style, 0, 0, 0, 0, parent, nullptr, GetToolsModule(), nullptr);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    return window;
}
