#pragma once

#include "core/Win32.h"
#include "core/text/ZoString.h"

// The version codes rise with the releases, so they can be compared.
namespace OSVersion
{
inline constexpr int kUnknown = 0;
inline constexpr int kWindows95 = 1000;
inline constexpr int kWindows98 = 1001;
inline constexpr int kWindows98SecondEdition = 1002;
inline constexpr int kWindowsME = 1003;
inline constexpr int kWindowsNT = 1004;
inline constexpr int kWindows2000 = 1005;
inline constexpr int kWindowsXP = 1006;
inline constexpr int kWindowsServer2003 = 1007;
inline constexpr int kWindowsVista = 1008;
inline constexpr int kWindows7 = 1009;
inline constexpr int kWindows8 = 1010;
inline constexpr int kWindows81 = 1011;
inline constexpr int kWindows10 = 1012;
inline constexpr int kWindows11 = 1013;
inline constexpr int kNewer = 1014;
} // namespace OSVersion

// A Windows version as a code and a display name. It is the version that Windows reports to the process, which for a
// program without a compatibility manifest stops at Windows 8.
class ZoOSVersion
{
public:
    // The running system's version.
    ZoOSVersion();
    explicit ZoOSVersion(const OSVERSIONINFOW& info);

    [[nodiscard]] int GetCode() const { return m_code; }
    [[nodiscard]] const ZoString& GetName() const { return m_name; }
    [[nodiscard]] DWORD GetMajorVersion() const { return m_majorVersion; }
    [[nodiscard]] DWORD GetMinorVersion() const { return m_minorVersion; }

private:
    int m_code;
    ZoString m_name;
    DWORD m_majorVersion;
    DWORD m_minorVersion;
};

// The running system's version code, determined once.
int GetOSVersion();
