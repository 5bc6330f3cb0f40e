#pragma once

// The host's set of buttons for a plug-in's screen. The host owns it and passes its address, as text, with the
// property "Button Configuration".
class IGallerionButtonConfiguration
{
public:
    // Starts the set afresh, without buttons.
    virtual void Reset() = 0;

protected:
    ~IGallerionButtonConfiguration() = default;
};
