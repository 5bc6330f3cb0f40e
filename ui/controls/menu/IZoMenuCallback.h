#pragma once

struct ZoMenuInfoEx;
struct ZoMenuItem;

// Lets the code that opened a menu take part while it is up. The manager does not own it.
// Either call may end the menu or delete the manager.
class IZoMenuCallback
{
public:
    // Asked once for each level, before it is first shown, to add items to `info.menu`. The rest of the record
    // describes the item that the level hangs from.
    virtual void FillMenu(const ZoMenuInfoEx& info) = 0;

    // An item with ZO_MENU_KEEP_OPEN was chosen. The item is drawn again afterwards, so its check may be changed.
    virtual void OnItemInvoked(ZoMenuItem& item) = 0;

protected:
    ~IZoMenuCallback() = default;
};
