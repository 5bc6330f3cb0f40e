#pragma once

// Reads dates as they appear in HTTP headers. Owned by the host.
class IZoDateParser
{
public:
    // Days since 30 December 1899, with the time as the fraction; 0 when the text is not a date.
    virtual double ParseDate(const wchar_t* text, int flags = 0) const = 0;

protected:
    ~IZoDateParser() = default;
};
