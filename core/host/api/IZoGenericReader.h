#pragma once

// An implementation defines its deleting destructor with the macro there.
#include "core/ZoBoundary.h" // IWYU pragma: export

#include "core/Win32.h"

#include <cstdint>

// The names that IZoGenericReader::SetInfo and GetInfo know.
namespace ZoReaderInfo
{
inline constexpr const wchar_t* kRequestType = L"HTTPREQUEST_TYPE";
inline constexpr const wchar_t* kRequestHeaders = L"INFO_HEADERS";
inline constexpr const wchar_t* kStatusCode = L"StatusCode";
inline constexpr const wchar_t* kLocation = L"Location";
inline constexpr const wchar_t* kAllHeaders = L"AllHeaders";
inline constexpr const wchar_t* kContentEncoding = L"ContentEncoding";
} // namespace ZoReaderInfo

enum class ZoSeekOrigin : int
{
    Begin = 0,
    Current = 1,
    End = 2,
};

// One read of a URL or a file, made by the host's reader library. The caller owns it.
// Only IsFinished and Abort may be called from a second thread.
class IZoGenericReader
{
public:
    // The deleting destructor: the owner deletes the object through it (core/ZoBoundary.h).
    virtual void* DeletingDestructor(unsigned int flags) = 0;

    // The limit covers the whole exchange.
    virtual void SetTimeout(int milliseconds) = 0;
    // The bytes must stay valid until Open has returned.
    virtual void SetPostData(const void* data, int size) = 0;
    virtual void SetInfo(const wchar_t* name, const wchar_t* value) = 0;
    // Several items at once, as "name|value|name|value".
    virtual void SetInfoList(const wchar_t* list) = 0;

    // True for every HTTP reply, whatever its status.
    virtual bool Open() = 0;
    // An item of the reply, or an empty text. The caller frees it.
    [[nodiscard]] virtual BSTR GetInfo(const wchar_t* name) = 0;
    // Negative when unknown.
    virtual std::int64_t GetSize() = 0;
    virtual bool Seek(std::int64_t offset, ZoSeekOrigin origin = ZoSeekOrigin::Begin) = 0;
    // The number of bytes read, which is `size` unless the data ends; negative when the transfer failed.
    virtual int Read(void* buffer, int size) = 0;

    virtual bool IsFinished() = 0;
    // Makes a running Open or Read return.
    virtual void Abort() = 0;

protected:
    ~IZoGenericReader() = default;
};

// The reader library's export "CreateGenericReaderDLL"; the source is a plain name or XMLFN text.
using CreateGenericReaderDLLProc = IZoGenericReader* (*)(const wchar_t* source);
