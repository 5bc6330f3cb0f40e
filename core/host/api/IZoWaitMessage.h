#pragma once

// A progress text that the user can cancel. The caller owns it; the host shows it from its delay until it is deleted.
class IZoWaitMessage
{
public:
    virtual ~IZoWaitMessage() = default;

    virtual void SetText(const wchar_t* text) = 0;
};
