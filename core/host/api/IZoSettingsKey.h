#pragma once

#include "core/ZoBoundary.h"
#include "core/host/api/ZoBstr.h"

#include <cstdint>

// An open key of the host's settings store. The caller owns it, and deleting it closes the key.
// A missing value reads as the default.
class IZoSettingsKey
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    virtual std::uint32_t ReadInt(const wchar_t* name, int defaultValue, int flags = 0, int reserved = 0) const = 0;
    virtual ZoBstr* ReadString(ZoBstr* result, const wchar_t* name, const wchar_t* defaultValue, int flags,
                               const wchar_t* extraText, int reserved) const = 0;
    ZoBstr ReadString(const wchar_t* name, const wchar_t* defaultValue, int flags = 0, const wchar_t* extraText = L"",
                      int reserved = 0) const
    {
        return ZoCallReturning<ZoBstr>(
            [&](ZoBstr* result) { return ReadString(result, name, defaultValue, flags, extraText, reserved); });
    }
    virtual bool WriteString(const wchar_t* name, const wchar_t* value, int flags = 0, const wchar_t* extraText = L"",
                             int reserved = 0) = 0;
    virtual bool WriteInt(const wchar_t* name, std::uint32_t value) = 0;

    // `size` is the room in `data` going in, and the value's length coming out. False if it is missing or does not fit.
    virtual bool ReadBinary(const wchar_t* name, void* data, int& size, int flags = 0, int reserved = 0) const = 0;
    virtual bool WriteBinary(const wchar_t* name, const void* data, int size, int flags = 0, int reserved = 0) = 0;

    virtual bool DeleteValue(const wchar_t* name) = 0;
    // Deletes the key with everything in it.
    virtual bool DeleteSubKey(const wchar_t* name, int flags = 0) = 0;

protected:
    ~IZoSettingsKey() = default;
};
