#pragma once

#include "core/Win32.h"

// The timer numbers that the framework uses on every window. A class picks its own outside 5000 to 6999,
// and passes the ones it doesn't know to its base's OnTimer.
namespace ZoTimerId
{
inline constexpr UINT_PTR kMouseLeave = 5000;
inline constexpr UINT_PTR kAnimation = 5001;
inline constexpr UINT_PTR kReleaseBuffer = 5002;
inline constexpr UINT_PTR kHoverStart = 5003;
inline constexpr UINT_PTR kHoverSwitch = 5004;
inline constexpr UINT_PTR kDeferredUpdate = 5007;

// A window runs the timers of its windowless children under these.
inline constexpr UINT_PTR kFirstControlTimer = 6000;
inline constexpr UINT_PTR kLastControlTimer = 6999;
} // namespace ZoTimerId

inline constexpr UINT_PTR BUTTON_TIMER_REPEAT = 5005;
inline constexpr UINT_PTR POPUP_TIMER_ACTIVATE = 5006;
inline constexpr UINT_PTR POPUP_TIMER_MAXIMIZE = 5008;
