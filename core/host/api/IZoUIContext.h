#pragma once

class IZoFocusTracker;
class IZoMessagePump;
class IZoScaling;
class IZoWindowMap;

// The window services that every module of the process shares, so that their windows work together. Owned by the host.
class IZoUIContext
{
public:
    virtual IZoMessagePump* GetMessagePump(bool create) = 0;
    // The only one of the four that may be null.
    virtual IZoFocusTracker* GetFocusTracker(bool create) = 0;
    virtual IZoWindowMap* GetWindowMap(bool create) = 0;
    virtual IZoScaling* GetScaling(bool create) = 0;

protected:
    ~IZoUIContext() = default;
};
