#pragma once

#include "plugin/api/GallerionCommand.h"

// Hears of the commands on a host list. The list does not own it.
class IGallerionScreenObjectListController
{
public:
    // True when the command was handled. The list's GetCommandItem turns the arguments into an item.
    virtual bool OnListCommand(void* target, GallerionCommand command, GallerionCommandData extra) = 0;

    // The host's table has ten more slots, which a controller need not fill.
    virtual void ReservedNotice1() {}
    virtual void ReservedNotice2() {}
    virtual void ReservedNotice3() {}
    virtual void ReservedNotice4() {}
    virtual void ReservedNotice5() {}
    virtual void ReservedNotice6() {}
    virtual void ReservedNotice7() {}
    virtual int ReservedValue1() { return 0; }
    virtual int ReservedValue2() { return 0; }
    virtual bool ReservedQuery() { return false; }

protected:
    ~IGallerionScreenObjectListController() = default;
};
