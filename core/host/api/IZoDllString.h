#pragma once

#include <cstdint>

// A caller's string as the host sees it. The host reads and fills it in place, so that no memory changes modules.
class IZoDllString
{
public:
    [[nodiscard]] virtual const wchar_t* GetString() const = 0;
    // A negative length means up to the terminator; a null text empties the string.
    virtual void SetString(const wchar_t* text, int length) = 0;
    virtual void Empty() = 0;
    // A writable buffer of at least `length` characters, valid until ReleaseBuffer.
    virtual wchar_t* GetBuffer(std::int64_t length, bool keepContents) = 0;
    // A length of -1 means up to the first terminator.
    virtual void ReleaseBuffer(int length) = 0;

protected:
    ~IZoDllString() = default;
};
