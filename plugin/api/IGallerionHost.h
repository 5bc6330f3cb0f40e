#pragma once

class IGallerionScreenObjectList;

// The host as its Gallerion plug-ins see it. It outlives them.
class IGallerionHost
{
public:
    // Never null. The plug-in owns the list until it calls its Destroy.
    [[nodiscard]] virtual IGallerionScreenObjectList* CreateScreenObjectList(int reserved = 0) = 0;

protected:
    ~IGallerionHost() = default;
};
