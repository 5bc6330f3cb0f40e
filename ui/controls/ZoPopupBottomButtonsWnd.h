#pragma once

#include "ui/window/ZoControlWnd.h"

// The base of a control that takes the place of an OK/Cancel dialog's row of buttons. The dialog that wants one derives
// from it, creates it as a child and names it with SetBottomBar.
class ZoPopupBottomButtonsWnd : public ZoControlWnd
{
protected:
    ZoPopupBottomButtonsWnd() = default;
};
