#pragma once

#include "core/files/ZoFilename.h"
#include "core/text/ZoString.h"

#include <cstdint>
#include <vector>

class ZoBuffer;

// The most content that a load keeps in memory, before and after decoding: far above any real reply (a list of 5,000
// devices is some 2 MB), so that a larger one can only be a fault or an attack, and a load that meets it fails.
inline constexpr std::int64_t kMaxContentInMemory = std::int64_t{64} << 20;

// What a caller hands to CFileLoader: its options, where the content goes, and the callbacks that watch a load. The
// caller owns everything pointed to.

// Takes the content in place of a buffer.
class IFileLoaderOutput
{
public:
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Answers the number of bytes written.
    virtual int Write(const void* data, int size) = 0;

protected:
    ~IFileLoaderOutput() = default;
};

class IFileLoaderProgress
{
public:
    // Asked after every chunk.
    virtual bool IsCancelled() = 0;
    // From 0 to 1; at most twice a second between the two.
    virtual void SetProgress(float fraction) = 0;

protected:
    ~IFileLoaderProgress() = default;
};

// Looks at the beginning of the content, so that the wrong kind of source need not be read to its end.
class IFileLoaderFirstChunk
{
public:
    // False stops the load.
    virtual bool Check(ZoBuffer* bytesSoFar, int data) = 0;

protected:
    ~IFileLoaderFirstChunk() = default;
};

// One item of the request information that the reader is handed, such as the method under
// ZoReaderInfo::kRequestType. Names are matched without regard to case.
struct FileLoaderInfoItem
{
    ZoString name;
    ZoString value;
};
using FileLoaderInfo = std::vector<FileLoaderInfoItem>;

// Whether the loader keeps a copy of a request's body, or reads the caller's bytes, which must then outlive the load.
enum class FileLoaderBody
{
    Lent,
    Copied,
};

struct FileLoaderOptions
{
    static constexpr int kDefaultWaitMessageDelayMs = 4000;
    static constexpr int kDefaultTimeLimitMs = 20000;

    IFileLoaderProgress* progress = nullptr;
    // No more than this is read; below 1 there is no limit.
    std::int64_t maxBytes = -1;
    // A source known to be larger than maxBytes fails instead of being cut.
    bool failWhenLarger = false;
    std::int64_t startOffset = 0;

    IFileLoaderFirstChunk* firstChunkCheck = nullptr;
    int firstChunkData = 0;
    // The bytes read before the first chunk is checked; with 0, whatever the first read brings.
    int firstChunkSize = 0;
    // Whether a source shorter than firstChunkSize is checked too.
    bool checkShortSource = true;
    // Must occur in the first chunk, in the system code page or in UTF-16.
    ZoString firstChunkMarker;

    bool showWaitMessage = false;
    int waitMessageDelayMs = kDefaultWaitMessageDelayMs;
    // Passed on to the host.
    bool waitMessageOption = true;
    // The progress text begins with the description instead of "Downloading 'description'".
    bool descriptionReplacesVerb = false;
    ZoString description;
    ZoString waitMessageText = L"Working...";

    bool allowInternet = true;
    // False reads a local file directly.
    bool useReaderForFiles = true;
    // Covers the whole exchange with a server.
    int timeLimitMs = kDefaultTimeLimitMs;
};

struct FileLoaderTarget
{
    // Takes the content; when null, the stream does.
    ZoBuffer* buffer = nullptr;
    IFileLoaderOutput* stream = nullptr;
    // The caller's copy of the source. A stream is taken to write this file, which is decoded in place if need be.
    ZoFilename localTarget = {};
    // In: whether the loader is to open the stream. Out: whether it did.
    bool* streamFlag = nullptr;
    // The date of the caller's copy, or 0. A source that is no newer and of the same size is not read: the load is
    // false with the status code "304".
    double localDate = 0;
};
