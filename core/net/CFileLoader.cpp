#include "core/net/CFileLoader.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoUniqueList.h"
#include "core/files/ZoFile.h"
#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoWaitMessage.h"
#include "core/system/ZoScopeExit.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
constexpr const wchar_t* kAcceptGzip = L"Accept-Encoding: gzip";
} // namespace

CFileLoader::CFileLoader()
{
    SetRequest({}, nullptr, 0, FileLoaderBody::Lent);
}

CFileLoader::~CFileLoader() = default;

void CFileLoader::SetCancelHelper(CCancelHelper* helper)
{
    const ZoAutoLock lock(m_lock);
    m_cancelHelper = helper ? helper : &m_ownCancelHelper;
}

bool CFileLoader::SetRequest(FileLoaderInfo info, const void* body, int size, FileLoaderBody storage)
{
    m_requestInfo = std::move(info);

    const bool hasBody = body != nullptr && size > 0;
    if (hasBody && !FindInfo(ZoReaderInfo::kRequestType))
        SetInfo(ZoReaderInfo::kRequestType, L"POST");
    if (!FindInfo(ZoReaderInfo::kRequestHeaders))
        SetRequestHeaders(hasBody ? ZoStringArray{L"Content-Type: text/xml"} : ZoStringArray());

    m_bodyCopy.Free();
    if (storage == FileLoaderBody::Lent)
    {
        m_body = body;
        m_bodySize = size;
        return true;
    }

    const bool copied = !hasBody || m_bodyCopy.SetData(body, size);
    m_body = m_bodyCopy.GetData();
    m_bodySize = static_cast<int>(m_bodyCopy.GetSize());
    return copied;
}

void CFileLoader::SetRequestHeaders(const ZoStringArray& lines)
{
    ZoStringArray kept;
    ZoStringUniqueList seen;
    const auto keep = [&](const ZoString& line) {
        if (!line.IsEmpty() && seen.Add(line))
            kept.Add(line);
    };
    std::ranges::for_each(lines, keep);
    keep(kAcceptGzip);
    SetInfo(ZoReaderInfo::kRequestHeaders, kept.Join(L"\n"));
}

bool CFileLoader::SetPostJSON(const ZoString& json)
{
    const std::string body = ZoWideToUTF8(json);
    FileLoaderInfo info{{
        .name = ZoReaderInfo::kRequestHeaders,
        .value = ZoString::Format(L"Content-Type: application/json; charset=UTF-8\r\n%s\r\nContent-length: %d",
                                  kAcceptGzip, body.size()),
    }};
    return SetRequest(std::move(info), body.data(), static_cast<int>(body.size()), FileLoaderBody::Copied);
}

bool CFileLoader::SetInfo(const ZoString& name, const ZoString& value)
{
    if (name.IsEmpty() || value.IsEmpty())
        return false;

    if (FileLoaderInfoItem* const item = FindInfo(name))
        item->value = value;
    else
        m_requestInfo.push_back({.name = name, .value = value});
    return true;
}

ZoString CFileLoader::GetRequestInfoText() const
{
    ZoStringArray parts;
    for (const auto& [name, value] : m_requestInfo)
        parts.Append({name, value});
    return parts.Join(L"|");
}

bool CFileLoader::Load(const ZoFilename& source, ZoBuffer& buffer)
{
    return Load(source, FileLoaderTarget{.buffer = &buffer});
}

bool CFileLoader::Load(const ZoFilename& source, const FileLoaderTarget& target)
{
    const bool cancelledByLender = m_cancelHelper != &m_ownCancelHelper && m_cancelHelper->IsCancelled();
    if (cancelledByLender || m_busy.exchange(true))
        return false;

    BeginLoad();
    const ZoScopeExit endLoad([this] { EndLoad(); });
    if (target.buffer)
        target.buffer->Free();

    const ZoBoundaryPtr<IZoWaitMessage> waitMessage = CreateWaitMessage(source);
    const bool loaded =
        m_options.useReaderForFiles || target.stream
            ? Download(source, target, waitMessage.get())
            : (target.buffer && LoadLocalFile(source, *target.buffer)) || Fail(L"the file cannot be read");
    if (!loaded && target.buffer)
        target.buffer->Free();
    return loaded;
}

bool CFileLoader::SetCancel(bool cancel)
{
    const ZoAutoLock lock(m_lock);
    m_cancelHelper->SetFlag(cancel);
    if (cancel && m_reader && !m_reader->IsFinished())
        m_reader->Abort();
    return true;
}

void CFileLoader::OnWaitMessageCancel()
{
    SetCancel(true);
}

FileLoaderInfoItem* CFileLoader::FindInfo(ZoTextView name)
{
    const auto found = std::ranges::find_if(
        m_requestInfo, [&](const FileLoaderInfoItem& item) { return item.name.EqualsNoCase(name); });
    return found == m_requestInfo.end() ? nullptr : &*found;
}

// The cancel helper calls SetCancel with its own lock held, so its callback is never changed under ours.
void CFileLoader::BeginLoad()
{
    m_ownCancelHelper.SetFlag(false);
    m_cancelHelper->SetCallback(this);
    m_location.Empty();
    m_allHeaders.Empty();
    m_statusCode.Empty();
    m_failure.Empty();
}

void CFileLoader::EndLoad()
{
    m_cancelHelper->SetCallback(nullptr);
    {
        const ZoAutoLock lock(m_lock);
        m_reader.reset();
    }
    SetRequest({}, nullptr, 0, FileLoaderBody::Lent);
    m_busy = false;
}

ZoBoundaryPtr<IZoWaitMessage> CFileLoader::CreateWaitMessage(const ZoFilename& source)
{
    if (!m_options.showWaitMessage)
        return nullptr;

    if (m_options.description.IsEmpty())
        m_options.description = ZoTranslate(source.IsURL() ? L"Internet resource" : L"Local resource");
    return ZoBoundaryPtr<IZoWaitMessage>(GetHostDialogs().CreateWaitMessage(
        m_options.waitMessageText.c_str(), m_options.waitMessageDelayMs, /*minimumShowMs=*/0,
        m_options.waitMessageOption, /*owner=*/nullptr, /*style=*/0, this));
}

bool CFileLoader::LoadLocalFile(const ZoFilename& source, ZoBuffer& buffer) const
{
    ZoFile file(source, {.access = ZoFile::kAccessRead, .share = ZoFile::kShareRead | ZoFile::kShareWrite});
    const std::int64_t fileSize = file.Open() ? file.GetSize() : -1;
    if (fileSize < 0)
        return false;

    const std::int64_t offset = std::clamp<std::int64_t>(m_options.startOffset, 0, fileSize);
    std::int64_t size = fileSize - offset;
    if (m_options.maxBytes > 0 && size > m_options.maxBytes)
    {
        if (m_options.failWhenLarger)
            return false;
        size = m_options.maxBytes;
    }
    return file.Seek(offset) && buffer.SetSize(size) && file.Read(buffer.GetData(), size) == size;
}
