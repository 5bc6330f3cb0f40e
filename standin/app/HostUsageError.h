#pragma once

#include <stdexcept>

// A command line that the program cannot follow, such as an unknown option or an entry that the list lacks. It is
// refused before anything is switched, with a status of its own, so that a script can tell it from a failed run.
class HostUsageError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
