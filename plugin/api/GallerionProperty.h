#pragma once

// The names of the properties that the host gets from, and sets on, a Gallerion plug-in.
namespace GallerionProperty
{
inline constexpr const wchar_t* kName = L"Name";
inline constexpr const wchar_t* kSupportsWidget = L"Supports Widget";
inline constexpr const wchar_t* kHideButtons = L"Hide Buttons";
inline constexpr const wchar_t* kHidePip = L"Hide PIP";
inline constexpr const wchar_t* kButtonConfiguration = L"Button Configuration";
inline constexpr const wchar_t* kMainList = L"Main Screen Object List";

inline constexpr const wchar_t* kLocation = L"Location";
inline constexpr const wchar_t* kVisibleMode = L"Visible Mode";
inline constexpr const wchar_t* kDrawRectangle = L"Draw Rectangle";
inline constexpr const wchar_t* kPluginCommand = L"Plugin Command";
inline constexpr const wchar_t* kConfigure = L"Configure";
} // namespace GallerionProperty
