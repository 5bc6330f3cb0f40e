#pragma once

#include "core/Win32.h"

// Something that timer ticks can be delivered to: a command target or a native window.
// Both have an OnTimer handler of their own, which one override would silently merge with this one. So this OnTimer
// is not virtual, and the classes that take ticks supply OnTimerEvent.
class IZoCmdTargetEvents
{
public:
    void OnTimer(UINT id) { OnTimerEvent(id); }

protected:
    ~IZoCmdTargetEvents() = default;

private:
    virtual void OnTimerEvent(UINT id) = 0;
};
