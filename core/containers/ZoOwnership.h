#pragma once

// Whether a holder that is handed an object deletes (or releases) it when it lets go, or merely forgets it because
// the object is lent and another keeps it alive.
enum class ZoOwnership
{
    Owned,
    Borrowed,
};
