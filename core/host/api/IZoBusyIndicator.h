#pragma once

// A notice that work is going on. The caller owns it; the host shows it from its delay until it is deleted.
class IZoBusyIndicator
{
public:
    virtual ~IZoBusyIndicator() = default;
};
