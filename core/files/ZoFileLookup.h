#pragma once

// Where a test for a file looks: on the disk alone, or first through the host's path checker, which also knows the
// files of the host's own locations. Without a checker the host is not asked.
enum class ZoFileLookup
{
    LocalOnly,
    AskHost
};
