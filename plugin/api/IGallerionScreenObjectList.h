#pragma once

#include "core/Win32.h"
#include "plugin/api/GallerionCommand.h"

#include <cstdint>

class IGallerionScreenObject;
class IGallerionScreenObjectListController;

// Two numbers that shape a list; their meaning is the host's.
struct GallerionListMetrics
{
    std::int32_t first;
    std::int32_t second;
};

static_assert(sizeof(GallerionListMetrics) == 8); // NOLINT(readability-magic-numbers): the host's record size

// A list on the host's screen. The plug-in that asked for it owns it; the list owns its items.
class IGallerionScreenObjectList
{
public:
    virtual void Destroy() = 0;
    virtual void SetController(IGallerionScreenObjectListController* controller) = 0;

    // Appends an item made by CreateItem.
    virtual void AddItem(IGallerionScreenObject* item) = 0;
    virtual void RemoveAllItems(int reserved = 0) = 0;
    // May be null.
    virtual IGallerionScreenObject* CreateItem(const wchar_t* type) = 0;

    virtual int GetCurrentIndex() = 0;
    // The item that a command reported to the controller concerns, or null.
    virtual IGallerionScreenObject* GetCommandItem(void* target, GallerionCommand command,
                                                   GallerionCommandData extra) = 0;

    virtual void ResetList() = 0;
    virtual void SetListType(const wchar_t* type) = 0;
    virtual void SetListMetrics(GallerionListMetrics metrics) = 0;
    virtual void SetListOptionA(bool on) = 0;
    virtual void SetListOptionB(bool on) = 0;
    virtual void SetListOptionC(bool on) = 0;

    // Null keeps the rectangle that the list has.
    virtual void Layout(const RECT* rect) = 0;
    virtual bool SendCommand(GallerionCommand command, const wchar_t* text) = 0;
    virtual void UpdateItem(int index) = 0;
    virtual void SetListOptionD(bool on) = 0;

protected:
    ~IGallerionScreenObjectList() = default;
};
