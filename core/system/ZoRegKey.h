#pragma once

#include "core/Win32.h"
#include "core/containers/ZoStringArray.h"
#include "core/system/ZoUniqueHandle.h"
#include "core/text/ZoString.h"

// Owns a registry key that is open for reading. It serves the few direct reads of the registry; the library's own
// settings live in the host's store (see OpenHostSettings).
class ZoRegKey
{
public:
    ZoRegKey() = default;
    ZoRegKey(HKEY root, const wchar_t* path) { Open(root, path); }

    // A failed open leaves the holder as it was.
    bool Open(HKEY root, const wchar_t* path);
    void Close() { m_key.Reset(); }
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(m_key); }

    // A text value, unexpanded, or a DWORD as a signed decimal number. Empty for any other type, a missing value or a
    // closed key.
    ZoString GetString(const wchar_t* valueName) const;
    [[nodiscard]] ZoStringArray GetSubKeyNames() const;

private:
    ZoKeyHandle m_key;
};
