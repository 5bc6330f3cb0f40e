#pragma once

// What middle-button scrolling asks of the control that it scrolls. The control owns itself: nothing is deleted through
// this interface.
class IMiddleScrollOwner
{
public:
    // Moves the scroll positions by so many units.
    virtual bool ScrollBy(int dx, int dy) = 0;

protected:
    ~IMiddleScrollOwner() = default;
};
