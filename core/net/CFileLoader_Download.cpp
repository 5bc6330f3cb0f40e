// The loader's download: the reader that performs the exchange, the not-modified answer, and decoding the body.

#include "core/net/CFileLoader.h"

#include "core/files/ZoFileInfo.h"
#include "core/host/HostServices.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoDateParser.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/IZoTools.h"
#include "core/host/api/ZoBstr.h"
#include "core/net/FileLoaderTransfer.h"
#include "core/net/ZoGzipDecoder.h"
#include "core/system/ZoTimer.h"

#include <cmath>
#include <utility>

namespace
{
constexpr const wchar_t* kStatusNotModified = L"304";
constexpr const wchar_t* kLogSource = L"CFileLoader::Download";
constexpr std::int64_t kBytesPerMegabyte = 1 << 20;

// 0 when the headers give none, or the host cannot read it.
double GetLastModified(const ZoString& headers)
{
    ZoString text = headers.GetBetween(L"Last-Modified:", L"\n");
    text.Trim();
    IZoTools* tools = ZoProductDLLs::GetTools();
    const IZoDateParser* parser = tools && !text.IsEmpty() ? tools->GetDateParser(/*create=*/true) : nullptr;
    return parser ? parser->ParseDate(text.c_str()) : 0;
}

enum class ContentCoding
{
    Identity,
    Gzip,
    Unsupported,
};

// The reader hands the body over as it came, and the loader undoes one gzip coding: any other coding, or gzip applied
// twice, would leave bytes that read as nonsense.
ContentCoding ReadContentCoding(const ZoString& header)
{
    ZoStringArray codings;
    codings.Split(header, L",");
    int gzip = 0;
    int others = 0;
    for (ZoString& coding : codings)
    {
        coding.Trim();
        if (coding.EqualsNoCase(L"gzip") || coding.EqualsNoCase(L"x-gzip"))
            ++gzip;
        else if (!coding.IsEmpty() && !coding.EqualsNoCase(L"identity"))
            ++others;
    }
    if (gzip == 0 && others == 0)
        return ContentCoding::Identity;
    return gzip == 1 && others == 0 ? ContentCoding::Gzip : ContentCoding::Unsupported;
}

void LogTooLarge(const ZoFilename& source)
{
    ZoLog(kLogSource, L"%s: the content is larger than %d MB, so it is not kept", source.GetText(),
          kMaxContentInMemory / kBytesPerMegabyte);
}

ZoGzipDecoder::Result DecodeInPlace(const ZoFilename& source, ZoBuffer& buffer, const ZoGzipDecoder::Limits& limits)
{
    const ZoBuffer compressed = std::move(buffer);
    if (!std::in_range<int>(compressed.GetSize()))
        return ZoGzipDecoder::Result::TooLarge;

    const ZoGzipDecoder::Result result =
        ZoGzipDecoder().DecodeBuffer(buffer, compressed.GetData(), static_cast<int>(compressed.GetSize()), limits);
    if (result == ZoGzipDecoder::Result::TooLarge)
        LogTooLarge(source);
    else if (result == ZoGzipDecoder::Result::OutOfTime)
        ZoLog(kLogSource, L"%s: the time limit passed while the content was being decoded", source.GetText());
    else if (result == ZoGzipDecoder::Result::OutOfMemory)
        ZoLog(kLogSource, L"%s: there is no memory for the decoded content", source.GetText());
    return result;
}

ZoString DescribeTimeOut(const ZoTimer& clock)
{
    return ZoString::Format(L"timed out after %d ms", std::llround(clock.GetElapsedMs()));
}
} // namespace

bool CFileLoader::Download(const ZoFilename& source, const FileLoaderTarget& target, IZoWaitMessage* waitMessage)
{
    const ZoTimer clock;
    const bool opensStream = target.streamFlag != nullptr && std::exchange(*target.streamFlag, false);
    const bool isURL = source.IsURL();
    if (isURL && !m_options.allowInternet)
        return Fail(L"internet sources are not allowed");
    if (!CreateReader(source))
        return Fail(m_cancelHelper->IsCancelled() ? L"cancelled" : L"the host's reader library is missing");
    if (!OpenReader(isURL))
        return Fail(DescribeBrokenExchange(isURL, clock, DescribeFailedOpen(isURL)));

    if (IsNotModified(target))
    {
        m_statusCode = kStatusNotModified;
        return Fail(L"not modified since the local copy");
    }

    if (opensStream)
    {
        if (!target.stream || !target.stream->Open())
            return Fail(L"the output cannot be opened");
        *target.streamFlag = true;
    }

    FileLoaderTransfer transfer(*m_reader, isURL, m_options, target, *m_cancelHelper, waitMessage);
    const bool complete = transfer.Run();
    if (target.stream)
        target.stream->Close();
    if (transfer.IsTooLarge())
    {
        LogTooLarge(source);
        return Fail(transfer.GetFailure());
    }
    if (!complete)
        return Fail(DescribeBrokenExchange(isURL, clock, transfer.GetFailure()));

    // The time limit covers the whole exchange with a server, and decoding is part of it.
    ZoGzipDecoder::Limits limits{.maxBytes = kMaxContentInMemory, .maxMs = std::nullopt};
    if (isURL && m_options.timeLimitMs > 0)
        limits.maxMs = m_options.timeLimitMs - clock.GetElapsedMs();
    return DecodeContent(source, target, transfer.GetBytesRead(), limits, clock);
}

bool CFileLoader::Fail(const ZoString& reason)
{
    m_failure = reason;
    return false;
}

// What the reader leaves to be seen when it cannot open a source: a reply's head, its status line alone, or nothing.
ZoString CFileLoader::DescribeFailedOpen(bool isURL) const
{
    if (!isURL)
        return L"the source cannot be opened";
    if (!m_statusCode.IsEmpty())
        return L"malformed reply: its head cannot be read";
    if (!m_allHeaders.IsEmpty())
        return L"malformed reply: not HTTP";
    return L"no connection: refused, unreachable or closed without a reply";
}

// A reader gives up in the same way when the time runs out or a cancel aborts it as when the reply is broken.
ZoString CFileLoader::DescribeBrokenExchange(bool isURL, const ZoTimer& clock, const ZoString& symptom) const
{
    if (m_cancelHelper->IsCancelled())
        return L"cancelled";
    if (isURL && m_options.timeLimitMs > 0 && clock.GetElapsedMs() >= m_options.timeLimitMs)
        return DescribeTimeOut(clock);
    return symptom;
}

bool CFileLoader::CreateReader(const ZoFilename& source)
{
    const ZoAutoLock lock(m_lock);
    // A cancel that has come already found no reader to abort.
    if (!m_cancelHelper->IsCancelled())
        m_reader.reset(CreateGenericReader(source.GetText().c_str()));
    return m_reader != nullptr;
}

bool CFileLoader::OpenReader(bool isURL)
{
    if (isURL)
    {
        m_reader->SetTimeout(m_options.timeLimitMs);
        m_reader->SetPostData(m_body, m_bodySize);
        if (!m_requestInfo.empty())
            m_reader->SetInfoList(GetRequestInfoText().c_str());
    }

    const bool opened = m_reader->Open();
    m_location = ZoBstr::Adopt(m_reader->GetInfo(ZoReaderInfo::kLocation)).c_str();
    m_allHeaders = ZoBstr::Adopt(m_reader->GetInfo(ZoReaderInfo::kAllHeaders)).c_str();
    m_statusCode = ZoBstr::Adopt(m_reader->GetInfo(ZoReaderInfo::kStatusCode)).c_str();
    return opened;
}

bool CFileLoader::IsNotModified(const FileLoaderTarget& target) const
{
    if (target.localDate == 0)
        return false;
    const double date = GetLastModified(m_allHeaders);
    if (date == 0 || date > target.localDate)
        return false;

    ZoFileInfo localFile;
    const bool haveLocalFile = !target.localTarget.IsURL() && localFile.Load(target.localTarget);
    return m_reader->GetSize() == (haveLocalFile ? localFile.GetSize() : -1);
}

bool CFileLoader::DecodeContent(const ZoFilename& source, const FileLoaderTarget& target, std::int64_t bytesRead,
                                const ZoGzipDecoder::Limits& limits, const ZoTimer& clock)
{
    const ZoString coding = ZoBstr::Adopt(m_reader->GetInfo(ZoReaderInfo::kContentEncoding)).c_str();
    switch (ReadContentCoding(coding))
    {
    case ContentCoding::Identity:
        return true;
    case ContentCoding::Unsupported:
        return Fail(ZoString::Format(L"undecodable reply: content encoding \"%s\" is not supported", coding));
    case ContentCoding::Gzip:
        break;
    }

    // Plain content that has all arrived outlives a late cancel, but compressed bytes are of no use to the caller.
    if (m_cancelHelper->IsCancelled())
        return Fail(L"cancelled");

    if (!target.buffer)
    {
        ZoString sameFile;
        return bytesRead == 0 || ZoGzipDecoder().DecodeFile(target.localTarget.GetPath(), sameFile) ||
               Fail(L"its gzip content cannot be decoded");
    }

    switch (DecodeInPlace(source, *target.buffer, limits))
    {
    case ZoGzipDecoder::Result::Decoded:
        return true;
    case ZoGzipDecoder::Result::Broken:
        return Fail(L"undecodable reply: its gzip content is damaged or empty");
    case ZoGzipDecoder::Result::TooLarge:
        return Fail(FileLoaderTransfer::DescribeTooLarge());
    case ZoGzipDecoder::Result::OutOfTime:
        return Fail(DescribeTimeOut(clock));
    case ZoGzipDecoder::Result::OutOfMemory:
        return Fail(L"there is no memory for its decoded content");
    }
    return false;
}
