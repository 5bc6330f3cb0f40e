#pragma once

#include "plugin/api/GallerionCommand.h"

class IGallerionScreenObjectTextReaderListItemController;

// One item of a host list, which owns it.
class IGallerionScreenObject
{
public:
    // The item's position, counted from 0 in the order of adding.
    virtual int GetIndex() = 0;
    virtual void SetController(IGallerionScreenObjectTextReaderListItemController* controller) = 0;

    // An item is active between the commands Enter and Leave.
    virtual bool IsActive() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void HandleCommand(GallerionCommand command, GallerionCommandData extra) = 0;

protected:
    ~IGallerionScreenObject() = default;
};
