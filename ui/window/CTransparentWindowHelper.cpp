#include "ui/window/CTransparentWindowHelper.h"

#include "core/system/ZoLibrary.h"
#include "ui/window/ZoWnd.h"

CTransparentWindowHelper::CTransparentWindowHelper()
{
    ZoLoadLibrary(m_user32, L"user32.dll");
    m_setLayeredWindowAttributes =
        ZoGetExport<decltype(::SetLayeredWindowAttributes)>(m_user32, "SetLayeredWindowAttributes");
    m_updateLayeredWindow = ZoGetExport<decltype(::UpdateLayeredWindow)>(m_user32, "UpdateLayeredWindow");
}

bool CTransparentWindowHelper::MakeLayered(const ZoWndPtr& window) const
{
    if (!window.IsAlive() || !m_setLayeredWindowAttributes || !m_updateLayeredWindow)
        return false;

    constexpr BYTE kAlmostOpaque = 254;
    window->ModifyExStyle(0, WS_EX_LAYERED);
    m_setLayeredWindowAttributes(window.GetHandle(), 0, kAlmostOpaque, LWA_ALPHA);
    return true;
}
