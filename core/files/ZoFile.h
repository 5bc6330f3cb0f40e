#pragma once

#include "core/files/ZoFilename.h"
#include "core/system/ZoUniqueHandle.h"

#include <cstdint>

// Owns an open local file. The name and the way to open it are given first; Open may then be called any number of
// times.
class ZoFile
{
public:
    static constexpr unsigned kAccessRead = 1;
    static constexpr unsigned kAccessWrite = 2;
    static constexpr unsigned kAccessAttributes = 4;

    static constexpr unsigned kShareRead = 1;
    static constexpr unsigned kShareWrite = 2;
    static constexpr unsigned kShareDelete = 4;

    enum class OpenMode
    {
        CreateAlways,
        CreateNew,
        OpenAlways,
        OpenExisting,
        TruncateExisting,
    };

    struct Options
    {
        unsigned access = kAccessRead;
        unsigned share = 0;
        OpenMode mode = OpenMode::OpenExisting;
        bool randomAccess = false;
        bool sequentialScan = false;
        bool deleteOnClose = false;
        bool noBuffering = false;
    };

    ZoFile(const ZoFilename& name, const Options& options);

    [[nodiscard]] bool Open();
    void Close() { m_handle.Reset(); }
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(m_handle); }

    // -1 on failure.
    [[nodiscard]] std::int64_t GetSize() const;
    // From the beginning of the file.
    [[nodiscard]] bool Seek(std::int64_t offset);
    // The number of bytes read, which is short only at the end of the file; -1 on failure.
    [[nodiscard]] std::int64_t Read(void* data, std::int64_t size);
    // Whether all was written.
    [[nodiscard]] bool Write(const void* data, int size);

private:
    ZoFilename m_name;
    Options m_options;
    ZoHandle m_handle;
};
