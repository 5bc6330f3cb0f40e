#pragma once

#include "core/host/HostServices.h"
#include "ui/window/ZoCompositeWnd.h"

#include <stdexcept>

// Finds the configure dialog of the loaded gal_lights.dll, and its controls, as a user does: by what they show.
namespace ConfigureDialog
{
inline HWND FindHandle()
{
    return ::FindWindowW(L"Quorvane Popup Class", L"Configure Lighting");
}

inline bool IsOpen()
{
    return ::IsWindowVisible(FindHandle());
}

inline ZoCompositeWnd& Window()
{
    ZoWnd* const window = GetHostWindowMap().Lookup(FindHandle());
    if (!window)
        throw std::logic_error("the dialog is not open");
    return static_cast<ZoCompositeWnd&>(*window);
}

// The control that stands `distance` places after the one that the test accepts.
template <typename Test>
ZoWnd& FindControl(Test accepts, int distance = 0)
{
    for (int index = 0; index < Window().GetControlCount(); ++index)
    {
        if (accepts(*Window().GetControlAt(index)))
            return *Window().GetControlAt(index + distance);
    }
    throw std::logic_error("the dialog has no such control");
}

inline ZoWnd& Captioned(const wchar_t* text, int distance = 0)
{
    return FindControl([text](const ZoWnd& control) { return control.GetText() == text; }, distance);
}

// A label is made right after its control.
inline ZoWnd& Address()
{
    return Captioned(L"Server URL:", -1);
}

inline ZoWnd& Status()
{
    return Captioned(L"  Status:", -1);
}

inline ZoWnd& HideAllBox()
{
    return Captioned(L"Hide the All On and All Off buttons");
}
} // namespace ConfigureDialog
