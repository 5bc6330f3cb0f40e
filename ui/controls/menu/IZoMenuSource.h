#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"
#include "core/containers/ZoOwnership.h"
#include "ui/window/ZoWndPtr.h"

class ZoMenuManager;

// Supplies a menu item that shows a control, such as a slider. The source owns the control's object; the menu only
// destroys it as a window when it closes. IZoMenu::AddSourceItem says who owns the source.
class IZoMenuSource
{
public:
    virtual ~IZoMenuSource() = default;

    virtual ZoSize GetSize() = 0;

    // Creates a windowless control under the menu's window.
    virtual ZoWndPtr CreateControl(const ZoWndPtr& parent) = 0;

    // The rectangle is in the client coordinates of the menu's window.
    virtual void PlaceControl(const ZoRect& rect) = 0;
    virtual void OnMenuClosed() = 0;

    // While any source is busy, the menu neither changes its hot item nor closes for loss of the focus.
    virtual bool IsBusy() = 0;
    virtual void Attach(ZoMenuManager& manager, ZoOwnership byMenu) = 0;
};
