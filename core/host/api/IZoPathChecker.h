#pragma once

// Tests local paths on the caller's behalf. Owned by the host; usable from any thread.
class IZoPathChecker
{
public:
    // True for a file or a folder.
    virtual bool PathExists(const wchar_t* path, int flags = 0) const = 0;
    // True for a file only.
    virtual bool FileExists(const wchar_t* path, int flags = 0) const = 0;

protected:
    ~IZoPathChecker() = default;
};
