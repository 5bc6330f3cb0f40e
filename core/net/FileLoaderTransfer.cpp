#include "core/net/FileLoaderTransfer.h"

#include "core/files/ZoFileSystem.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/IZoWaitMessage.h"
#include "core/net/CCancelHelper.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::int64_t kNetworkChunkSize = 0x10000;
constexpr std::int64_t kFileChunkSize = 0x100000;
constexpr float kSmallestReportedChange = 0.005f;
constexpr double kReportIntervalMs = 500;
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;

bool ContainsBytes(const ZoBuffer& buffer, const void* bytes, std::size_t count)
{
    return buffer.Find({static_cast<const std::uint8_t*>(bytes), count}) >= 0;
}

bool ContainsMarker(const ZoBuffer& buffer, const ZoString& marker)
{
    const std::size_t length = marker.View().size();
    const std::string narrow = ZoWideToAnsi(marker);
    return ContainsBytes(buffer, narrow.data(), std::min(narrow.size(), length)) ||
           ContainsBytes(buffer, marker.c_str(), length * sizeof(wchar_t));
}
} // namespace

FileLoaderTransfer::FileLoaderTransfer(IZoGenericReader& reader, bool isURL, const FileLoaderOptions& options,
                                       const FileLoaderTarget& target, CCancelHelper& cancel,
                                       IZoWaitMessage* waitMessage)
    : m_reader(reader), m_isURL(isURL), m_options(options), m_target(target), m_cancel(cancel),
      m_waitMessage(waitMessage)
{
}

bool FileLoaderTransfer::Run()
{
    if (!Prepare())
        return false;

    for (;;)
    {
        const int wanted = GetNextChunkSize();
        const int moved = MoveChunk(wanted);
        if (moved < 0)
            return Fail(DescribeBrokenRead());
        m_bytesRead += moved;
        if (m_target.buffer && m_bytesRead > kMaxContentInMemory)
        {
            m_tooLarge = true;
            return Fail(DescribeTooLarge());
        }

        if (m_waitMessage)
            m_waitMessage->SetText(GetProgressText().c_str());
        if (m_options.progress)
            ReportProgress(*m_options.progress);
        if (m_cancel.IsCancelled())
            return Fail(L"cancelled");
        if (!PassesFirstChunkCheck())
            return Fail(L"its first chunk is not what was asked for");

        if (m_bytesRead >= m_limit)
            return true;
        if (moved < wanted)
        {
            if (m_sizeKnown)
                return Fail(DescribeShortRead());
            return m_bytesRead > 0 ||
                   Fail(m_isURL ? L"the reply has no content and states no length" : L"the source is empty");
        }
    }
}

ZoString FileLoaderTransfer::DescribeTooLarge()
{
    return ZoString::Format(L"its content is over the bound of %d MB", kMaxContentInMemory / kBytesPerMegabyte);
}

bool FileLoaderTransfer::Fail(const ZoString& reason)
{
    if (m_failure.IsEmpty())
        m_failure = reason;
    return false;
}

// A body that breaks off or ends early is a fault of the reply; a file that cannot be read is the file's. A read that
// fails hands over nothing of what it got, so the count is that of the chunks before it.
ZoString FileLoaderTransfer::DescribeBrokenRead() const
{
    if (!m_isURL)
        return ZoString::Format(L"the source cannot be read after %d bytes", m_bytesRead);
    ZoString text = L"malformed reply: its body breaks off";
    if (m_sizeKnown)
        text.AppendFormat(L" short of its %d bytes", m_limit);
    return text;
}

ZoString FileLoaderTransfer::DescribeShortRead() const
{
    return ZoString::Format(m_isURL ? L"malformed reply: its body ends after %d of %d bytes"
                                    : L"the source ends after %d of %d bytes",
                            m_bytesRead, m_limit);
}

// Skips to the start offset, settles how much is to be read and makes room for it.
bool FileLoaderTransfer::Prepare()
{
    const std::int64_t size = m_reader.GetSize();
    m_sizeKnown = size >= 0;
    m_limit = m_sizeKnown ? size : kNoLimit;

    if (m_options.startOffset > 0)
    {
        const std::int64_t offset = std::min(m_options.startOffset, m_limit);
        if (m_sizeKnown)
            m_limit -= offset;
        if (!m_reader.Seek(offset))
            return Fail(ZoString::Format(L"it cannot be read from byte %d on", offset));
    }

    if (m_options.maxBytes > 0 && m_limit > m_options.maxBytes)
    {
        if (m_sizeKnown && m_options.failWhenLarger)
            return Fail(ZoString::Format(L"it is larger than the %d bytes asked for", m_options.maxBytes));
        m_limit = m_options.maxBytes;
    }

    // Content of unknown size is read up to one byte past the bound, which tells whether there is more.
    m_mostToRead = m_limit;
    if (m_target.buffer && m_limit > kMaxContentInMemory)
    {
        m_tooLarge = m_sizeKnown;
        if (m_tooLarge)
            return Fail(DescribeTooLarge());
        m_mostToRead = kMaxContentInMemory + 1;
    }

    if (!m_target.buffer || !m_sizeKnown || m_limit == 0)
        return true;
    if (!m_target.buffer->Grow(m_limit, ZoBuffer::Fill::Leave, ZoBuffer::kDefaultStep, ZoBuffer::Added::Spare))
        return Fail(L"there is no memory for its content");
    return true;
}

int FileLoaderTransfer::GetNextChunkSize() const
{
    const std::int64_t chunkSize = m_isURL || !m_sizeKnown ? kNetworkChunkSize : kFileChunkSize;
    std::int64_t size = std::min(chunkSize, m_mostToRead - m_bytesRead);
    if (m_bytesRead < m_options.firstChunkSize)
        size = std::min(size, m_options.firstChunkSize - m_bytesRead);
    return static_cast<int>(size);
}

int FileLoaderTransfer::MoveChunk(int size)
{
    if (size == 0)
        return 0;
    if (m_target.buffer)
        return ReadIntoBuffer(*m_target.buffer, size);
    return m_target.stream ? ReadIntoStream(*m_target.stream, size) : 0;
}

int FileLoaderTransfer::ReadIntoBuffer(ZoBuffer& buffer, int size)
{
    // Growing by half keeps the copying linear, and the old and the new block together below three times the content.
    // The block never grows past what may be read.
    const std::int64_t used = buffer.GetSize();
    const std::int64_t step = std::min(std::max(used / 2, kNetworkChunkSize), m_mostToRead - used);
    std::uint8_t* chunk = buffer.Grow(size, ZoBuffer::Fill::Leave, step);
    if (!chunk)
    {
        Fail(L"there is no memory for its content");
        return -1;
    }

    const int count = m_reader.Read(chunk, size);
    buffer.SetSize(used + std::clamp(count, 0, size));
    return count;
}

int FileLoaderTransfer::ReadIntoStream(IFileLoaderOutput& stream, int size)
{
    if (!m_streamChunk.SetSize(size))
    {
        Fail(L"there is no memory for its content");
        return -1;
    }
    const int count = m_reader.Read(m_streamChunk.GetData(), size);
    if (count > 0 && stream.Write(m_streamChunk.GetData(), count) < count)
    {
        Fail(L"its content cannot be written");
        return -1;
    }
    return count;
}

ZoString FileLoaderTransfer::GetProgressText() const
{
    ZoString text = m_options.description;
    if (!m_options.descriptionReplacesVerb || text.IsEmpty())
        text = ZoString::Format(L"%s '%s'", ZoTranslate(m_isURL ? L"Downloading" : L"Reading"), m_options.description);

    text.AppendFormat(L"  (%s", FormatByteSize(m_bytesRead));
    if (m_limit > 0 && m_limit != kNoLimit)
        text.AppendFormat(L" %s %s", ZoTranslate(L"of"), FormatByteSize(m_limit));
    return text + L')';
}

void FileLoaderTransfer::ReportProgress(IFileLoaderProgress& progress)
{
    const float fraction = m_limit > 0 ? static_cast<float>(m_bytesRead) / static_cast<float>(m_limit) : 0;
    if (IsReportDue(fraction))
    {
        m_sinceReport.Start();
        m_reportedFraction = fraction;
        progress.SetProgress(fraction);
    }
    if (progress.IsCancelled())
        m_cancel.SetCancel(true);
}

bool FileLoaderTransfer::IsReportDue(float fraction) const
{
    if (!m_reportedFraction)
        return true;
    if (fraction == 0 || fraction == 1)
        return fraction != *m_reportedFraction;
    return std::abs(fraction - *m_reportedFraction) >= kSmallestReportedChange &&
           m_sinceReport.GetElapsedMs() > kReportIntervalMs;
}

bool FileLoaderTransfer::PassesFirstChunkCheck()
{
    const bool due = m_bytesRead >= m_options.firstChunkSize || (m_options.checkShortSource && m_bytesRead >= m_limit);
    if (m_firstChunkChecked || !m_target.buffer || !due)
        return true;

    m_firstChunkChecked = true;
    if (m_options.firstChunkCheck && !m_options.firstChunkCheck->Check(m_target.buffer, m_options.firstChunkData))
        return false;
    return m_options.firstChunkMarker.IsEmpty() || ContainsMarker(*m_target.buffer, m_options.firstChunkMarker);
}
