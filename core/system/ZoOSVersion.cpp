#include "core/system/ZoOSVersion.h"

#include <algorithm>

using namespace OSVersion;

namespace
{
constexpr DWORD kFirstWindows11Build = 22000;

struct Release
{
    DWORD platform;
    DWORD major;
    DWORD minor;
    int code;
};

constexpr Release kReleases[] = {
    {VER_PLATFORM_WIN32_WINDOWS, 4, 0, kWindows95},  {VER_PLATFORM_WIN32_WINDOWS, 4, 10, kWindows98},
    {VER_PLATFORM_WIN32_WINDOWS, 4, 90, kWindowsME}, {VER_PLATFORM_WIN32_NT, 5, 0, kWindows2000},
    {VER_PLATFORM_WIN32_NT, 5, 1, kWindowsXP},       {VER_PLATFORM_WIN32_NT, 5, 2, kWindowsServer2003},
    {VER_PLATFORM_WIN32_NT, 6, 0, kWindowsVista},    {VER_PLATFORM_WIN32_NT, 6, 1, kWindows7},
    {VER_PLATFORM_WIN32_NT, 6, 2, kWindows8},        {VER_PLATFORM_WIN32_NT, 6, 3, kWindows81},
    {VER_PLATFORM_WIN32_NT, 10, 0, kWindows10},
};

// By code, from kWindows95 on.
constexpr const wchar_t* kReleaseNames[] = {L"95",          L"98",    L"98", L"ME", L"NT",  L"2000", L"XP",
                                            L"Server 2003", L"Vista", L"7",  L"8",  L"8.1", L"10",   L"11"};
static_assert(std::size(kReleaseNames) == kNewer - kWindows95);

OSVERSIONINFOW QueryVersion()
{
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    return ::GetVersionExW(&info) != 0 ? info : OSVERSIONINFOW{};
}

int ClassifyUnlisted(const OSVERSIONINFOW& info)
{
    constexpr DWORD kWindows2000Major = 5;
    if (info.dwPlatformId != VER_PLATFORM_WIN32_NT || info.dwMajorVersion == kWindows2000Major)
        return kUnknown;
    return info.dwMajorVersion < kWindows2000Major ? kWindowsNT : kNewer;
}

int Classify(const OSVERSIONINFOW& info)
{
    const Release* release = std::ranges::find_if(kReleases, [&](const Release& candidate) {
        return candidate.platform == info.dwPlatformId && candidate.major == info.dwMajorVersion &&
               candidate.minor == info.dwMinorVersion;
    });
    if (release == std::end(kReleases))
        return ClassifyUnlisted(info);

    // These two report the version number of their predecessor.
    if (release->code == kWindows98 && info.szCSDVersion[1] == L'A')
        return kWindows98SecondEdition;
    if (release->code == kWindows10 && info.dwBuildNumber >= kFirstWindows11Build)
        return kWindows11;
    return release->code;
}

ZoString MakeName(int code, const OSVERSIONINFOW& info)
{
    if (code == kUnknown)
        return L"Unknown OS";
    if (code == kNewer)
        return ZoString::Format(L"Microsoft Windows New (%d.%d)", info.dwMajorVersion, info.dwMinorVersion);
    return ZoString(L"Microsoft Windows ") + kReleaseNames[code - kWindows95];
}
} // namespace

ZoOSVersion::ZoOSVersion() : ZoOSVersion(QueryVersion()) {}

ZoOSVersion::ZoOSVersion(const OSVERSIONINFOW& info)
    : m_code(Classify(info)), m_name(MakeName(m_code, info)), m_majorVersion(info.dwMajorVersion),
      m_minorVersion(info.dwMinorVersion)
{
}

int GetOSVersion()
{
    static const ZoOSVersion s_version;
    return s_version.GetCode();
}
