#pragma once

// Whether a change to a window's look also invalidates the window, so that it repaints, or leaves that to the caller,
// who has more to change first or repaints anyway.
enum class ZoRedraw
{
    Skip,
    Invalidate,
};
