#pragma once

// How a spell checker tells the control that uses it that earlier answers no longer hold.
class ISpellCheckerCallback
{
public:
    virtual void OnSpellCheckerUpdate() = 0;
    virtual ~ISpellCheckerCallback() = default;
};
