#pragma once

#include "core/Win32.h"
#include "core/host/api/IZoPathChecker.h"

// Asks the file system directly.
class PathChecker final : public IZoPathChecker
{
public:
    bool PathExists(const wchar_t* path, int) const override
    {
        return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    }

    bool FileExists(const wchar_t* path, int) const override
    {
        const DWORD attributes = ::GetFileAttributesW(path);
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
};
