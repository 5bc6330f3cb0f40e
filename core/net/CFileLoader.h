#pragma once

#include "core/ZoBoundary.h"
#include "core/containers/ZoBuffer.h"
#include "core/containers/ZoStringArray.h"
#include "core/files/ZoFilename.h"
#include "core/host/api/IZoGenericReader.h"
#include "core/host/api/IZoWaitMessageCallback.h"
#include "core/net/CCancelHelper.h"
#include "core/net/FileLoaderTypes.h"
#include "core/net/ZoGzipDecoder.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoTimer.h"

#include <atomic>
#include <memory>

class IZoWaitMessage;

// Loads one URL or file at a time, on the caller's thread, through the host's reader library. Describe the request,
// call Load, then read the reply's information; every load resets the request. Only cancelling is safe from other
// threads.
class CFileLoader final : public IZoWaitMessageCallback, public ICancelHelperCallback
{
public:
    CFileLoader();
    CFileLoader(const CFileLoader&) = delete;
    CFileLoader& operator=(const CFileLoader&) = delete;
    ~CFileLoader();

    // The options outlast a load; change them only between loads.
    FileLoaderOptions& GetOptions() { return m_options; }
    // Lends a cancel flag that must outlive its use here; null goes back to the loader's own.
    void SetCancelHelper(CCancelHelper* helper);

    // Replaces the request information and the body. A body makes the method POST unless the information names one.
    // False when there is no memory for the copy.
    bool SetRequest(FileLoaderInfo info, const void* body, int size, FileLoaderBody storage);
    // Replaces the header lines, dropping empty and repeated ones. A gzip reply is always accepted.
    void SetRequestHeaders(const ZoStringArray& lines);
    // Replaces the whole request by a POST of the text in UTF-8; set any other method afterwards.
    bool SetPostJSON(const ZoString& json);
    // Adds or replaces one item of the request information, such as ZoReaderInfo::kRequestType; false when the name or
    // the value is empty.
    bool SetInfo(const ZoString& name, const ZoString& value);
    [[nodiscard]] const FileLoaderInfo& GetRequestInfo() const { return m_requestInfo; }
    // The information as the reader takes it: name|value|name|value...
    [[nodiscard]] ZoString GetRequestInfoText() const;

    // True for any complete HTTP reply, whatever its status. A failure leaves the buffer empty.
    [[nodiscard]] bool Load(const ZoFilename& source, ZoBuffer& buffer);
    [[nodiscard]] bool Load(const ZoFilename& source, const FileLoaderTarget& target);

    // The last reply's information; each is empty when there was none.
    [[nodiscard]] const ZoString& GetLocation() const { return m_location; }
    [[nodiscard]] const ZoString& GetAllHeaders() const { return m_allHeaders; }
    [[nodiscard]] const ZoString& GetStatusCode() const { return m_statusCode; }
    // Why the last load failed, in words for a log line (not translated); empty after a success. An HTTP error
    // status is a complete reply, which loads.
    [[nodiscard]] const ZoString& GetFailure() const { return m_failure; }

    bool SetCancel(bool cancel) override;
    void OnWaitMessageCancel() override;
    ZO_DELETING_DESTRUCTOR(CFileLoader)

private:
    FileLoaderInfoItem* FindInfo(ZoTextView name);

    void BeginLoad();
    void EndLoad();
    ZoBoundaryPtr<IZoWaitMessage> CreateWaitMessage(const ZoFilename& source);
    bool LoadLocalFile(const ZoFilename& source, ZoBuffer& buffer) const;

    bool Download(const ZoFilename& source, const FileLoaderTarget& target, IZoWaitMessage* waitMessage);
    bool CreateReader(const ZoFilename& source);
    bool OpenReader(bool isURL);
    [[nodiscard]] bool IsNotModified(const FileLoaderTarget& target) const;
    [[nodiscard]] bool DecodeContent(const ZoFilename& source, const FileLoaderTarget& target, std::int64_t bytesRead,
                                     const ZoGzipDecoder::Limits& limits, const ZoTimer& clock);
    // Keeps the reason; answers false.
    bool Fail(const ZoString& reason);
    [[nodiscard]] ZoString DescribeFailedOpen(bool isURL) const;
    [[nodiscard]] ZoString DescribeBrokenExchange(bool isURL, const ZoTimer& clock, const ZoString& symptom) const;

    CCancelHelper m_ownCancelHelper;
    CCancelHelper* m_cancelHelper = &m_ownCancelHelper;
    FileLoaderOptions m_options;

    FileLoaderInfo m_requestInfo;
    const void* m_body = nullptr;
    int m_bodySize = 0;
    ZoBuffer m_bodyCopy;

    ZoString m_location;
    ZoString m_allHeaders;
    ZoString m_statusCode;
    ZoString m_failure;

    // Keeps the reader from being released or replaced while another thread aborts it.
    ZoCriticalSection m_lock;
    ZoBoundaryPtr<IZoGenericReader> m_reader;
    std::atomic<bool> m_busy = false;
};
