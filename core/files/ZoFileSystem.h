#pragma once

#include "core/files/ZoFileLookup.h"
#include "core/text/ZoString.h"

#include <cstdint>

class IZoPathChecker;
class ZoFilename;

// Operations on files and folders. A name is anything that ZoFilename accepts: a path, a file URL or an XMLFN text.
class ZoFileSystem
{
public:
    ZoFileSystem() = delete;

    // Deletes a file whatever its attributes. False for one that was already absent.
    static bool DeleteFile(const ZoString& name);
    // Moves newFile into the target's place. On failure the target is as it was and newFile is deleted.
    static bool SafeReplaceFile(const wchar_t* target, const wchar_t* newFile);
};

// Null without the tools library.
IZoPathChecker* GetHostPathChecker();

bool FileExists(const wchar_t* name, ZoFileLookup lookup);
// For a path that ZoFilename::GetLocalPath produced.
bool LocalFileExists(const wchar_t* localPath);
bool FolderExists(ZoString folder);

// Numbers the name until no file has it.
void MakeUniqueFileName(ZoString& name);

// Whether GetFileOrURLSize may ask a server for the size of a URL, or answers only for local files.
enum class ZoURLAccess
{
    LocalOnly,
    Internet,
};

// The size in bytes, by a HEAD request for a URL; negative when none can be had.
std::int64_t GetFileOrURLSize(const ZoFilename& name, ZoURLAccess access);

// "512 bytes", "1.5 KB", "150 MB".
ZoString FormatByteSize(std::int64_t bytes);
