#pragma once

#include "core/containers/ZoBuffer.h"
#include "core/net/FileLoaderTypes.h"
#include "core/system/ZoTimer.h"
#include "core/text/ZoString.h"

#include <cstdint>
#include <limits>
#include <optional>

class CCancelHelper;
class IZoGenericReader;
class IZoWaitMessage;

// The reading phase of one CFileLoader download: it moves the content of an open reader, chunk by chunk, to the target
// while it reports progress and watches the cancel flag. It owns nothing that it is given.
class FileLoaderTransfer
{
public:
    FileLoaderTransfer(IZoGenericReader& reader, bool isURL, const FileLoaderOptions& options,
                       const FileLoaderTarget& target, CCancelHelper& cancel, IZoWaitMessage* waitMessage);

    // Whether all that was asked for has arrived.
    [[nodiscard]] bool Run();
    [[nodiscard]] std::int64_t GetBytesRead() const { return m_bytesRead; }
    // Whether it failed because the content would not fit in memory.
    [[nodiscard]] bool IsTooLarge() const { return m_tooLarge; }
    // What went wrong when Run is false, for a log line. Time that runs out shows only as a read that breaks off: the
    // caller, which holds the clock, tells that apart.
    [[nodiscard]] const ZoString& GetFailure() const { return m_failure; }
    // Why content that would not fit in memory failed.
    [[nodiscard]] static ZoString DescribeTooLarge();

private:
    static constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

    bool Prepare();
    // Keeps the first reason given; answers false.
    bool Fail(const ZoString& reason);
    [[nodiscard]] ZoString DescribeBrokenRead() const;
    [[nodiscard]] ZoString DescribeShortRead() const;
    [[nodiscard]] int GetNextChunkSize() const;
    // These answer the number of bytes moved, or a negative number on failure.
    int MoveChunk(int size);
    int ReadIntoBuffer(ZoBuffer& buffer, int size);
    int ReadIntoStream(IFileLoaderOutput& stream, int size);

    [[nodiscard]] ZoString GetProgressText() const;
    void ReportProgress(IFileLoaderProgress& progress);
    [[nodiscard]] bool IsReportDue(float fraction) const;
    bool PassesFirstChunkCheck();

    IZoGenericReader& m_reader;
    const bool m_isURL;
    const FileLoaderOptions& m_options;
    const FileLoaderTarget& m_target;
    CCancelHelper& m_cancel;
    IZoWaitMessage* const m_waitMessage;

    bool m_sizeKnown = false;
    bool m_tooLarge = false;
    ZoString m_failure;
    std::int64_t m_limit = kNoLimit;
    // The limit, or less when the content is to be kept in memory.
    std::int64_t m_mostToRead = kNoLimit;
    std::int64_t m_bytesRead = 0;
    ZoBuffer m_streamChunk;
    bool m_firstChunkChecked = false;
    std::optional<float> m_reportedFraction;
    ZoTimer m_sinceReport;
};
