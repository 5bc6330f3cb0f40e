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

bool IsGzipEncoded(IZoGenericReader& reader)
{
    ZoString encoding = ZoBstr::Adopt(reader.GetInfo(ZoReaderInfo::kContentEncoding)).c_str();
    encoding.MakeLower();
    return encoding.Find(L"gzip") >= 0;
}

void LogTooLarge(const ZoFilename& source)
{
    ZoLog(kLogSource, L"%s: the content is larger than %d MB, so it is not kept", source.GetText(),
          kMaxContentInMemory / kBytesPerMegabyte);
}

bool DecodeInPlace(const ZoFilename& source, ZoBuffer& buffer, const ZoGzipDecoder::Limits& limits)
{
    const ZoBuffer compressed = std::move(buffer);
    if (!std::in_range<int>(compressed.GetSize()))
        return false;

    const ZoGzipDecoder::Result result =
        ZoGzipDecoder().DecodeBuffer(buffer, compressed.GetData(), static_cast<int>(compressed.GetSize()), limits);
    if (result == ZoGzipDecoder::Result::TooLarge)
        LogTooLarge(source);
    else if (result == ZoGzipDecoder::Result::OutOfTime)
        ZoLog(kLogSource, L"%s: the time limit passed while the content was being decoded", source.GetText());
    else if (result == ZoGzipDecoder::Result::OutOfMemory)
        ZoLog(kLogSource, L"%s: there is no memory for the decoded content", source.GetText());
    return result == ZoGzipDecoder::Result::Decoded;
}
} // namespace

bool CFileLoader::Download(const ZoFilename& source, const FileLoaderTarget& target, IZoWaitMessage* waitMessage)
{
    const ZoTimer clock;
    const bool opensStream = target.streamFlag != nullptr && std::exchange(*target.streamFlag, false);
    const bool isURL = source.IsURL();
    if ((isURL && !m_options.allowInternet) || !CreateReader(source) || !OpenReader(isURL))
        return false;

    if (IsNotModified(target))
    {
        m_statusCode = kStatusNotModified;
        return false;
    }

    if (opensStream)
    {
        if (!target.stream || !target.stream->Open())
            return false;
        *target.streamFlag = true;
    }

    FileLoaderTransfer transfer(*m_reader, isURL, m_options, target, *m_cancelHelper, waitMessage);
    const bool complete = transfer.Run();
    if (target.stream)
        target.stream->Close();
    if (transfer.IsTooLarge())
        LogTooLarge(source);
    if (!complete)
        return false;

    // The time limit covers the whole exchange with a server, and decoding is part of it.
    ZoGzipDecoder::Limits limits{.maxBytes = kMaxContentInMemory, .maxMs = std::nullopt};
    if (isURL && m_options.timeLimitMs > 0)
        limits.maxMs = m_options.timeLimitMs - clock.GetElapsedMs();
    return DecodeContent(source, target, transfer.GetBytesRead(), limits);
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
                                const ZoGzipDecoder::Limits& limits) const
{
    if (!IsGzipEncoded(*m_reader))
        return true;
    // Plain content that has all arrived outlives a late cancel, but compressed bytes are of no use to the caller.
    if (m_cancelHelper->IsCancelled())
        return false;

    if (target.buffer)
        return DecodeInPlace(source, *target.buffer, limits);
    ZoString sameFile;
    return bytesRead == 0 || ZoGzipDecoder().DecodeFile(target.localTarget.GetPath(), sameFile);
}
