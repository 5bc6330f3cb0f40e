#pragma once

// How this library deletes a window of any level: a table of its own beside the one that the host calls. A C++
// destructor among the host's slots would take two in GCC's ABI and one in the host's, and move every slot after it;
// as the second base of the last level that all windows share, it stays out of the numbered slots in both.
class ZoWndDestructor
{
public:
    ZoWndDestructor() = default;
    ZoWndDestructor(const ZoWndDestructor&) = delete;
    ZoWndDestructor& operator=(const ZoWndDestructor&) = delete;
    virtual ~ZoWndDestructor() = default;
};
