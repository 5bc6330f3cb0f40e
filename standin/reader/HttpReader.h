#pragma once

#include "core/containers/ZoStringArray.h"
#include "core/host/api/IZoGenericReader.h"
#include "standin/reader/TcpClient.h"

#include <atomic>

// One HTTP/1.1 exchange on a connection of its own. It speaks plain HTTP only and follows no redirection.
// It stands on sockets because WinHTTP, as Wine has it, reports a chunked body that was cut short as complete.
class HttpReader final : public IZoGenericReader
{
public:
    ZO_DELETING_DESTRUCTOR(HttpReader)

    explicit HttpReader(const ZoString& url) : m_url(url) {}

    void SetTimeout(int milliseconds) override { m_timeLimitMs = milliseconds; }
    void SetPostData(const void* data, int size) override;
    void SetInfo(const wchar_t* name, const wchar_t* value) override;
    void SetInfoList(const wchar_t* list) override;

    bool Open() override;
    BSTR GetInfo(const wchar_t* name) override;
    std::int64_t GetSize() override { return m_size; }
    // Forwards only.
    bool Seek(std::int64_t offset, ZoSeekOrigin origin) override;
    int Read(void* buffer, int size) override;
    bool IsFinished() override { return m_finished || m_client.IsAborted(); }
    void Abort() override { m_client.Abort(); }

private:
    static constexpr int kDefaultTimeLimitMs = 20000;

    // How the end of the reply's body is told.
    enum class Framing
    {
        Length,
        Chunks,
        ConnectionEnd,
    };

    [[nodiscard]] std::string BuildRequest(const ZoString& authority, const ZoString& target) const;
    bool ReceiveHead();
    bool ChooseFraming();
    [[nodiscard]] ZoString GetHeader(ZoTextView name) const;
    // The values of every line of the field, split at its commas. The name includes its colon.
    [[nodiscard]] ZoStringArray GetHeaderValues(ZoTextView name) const;
    int ReadSome(std::span<char> buffer);
    bool BeginChunk();

    const ZoString m_url;
    int m_timeLimitMs = kDefaultTimeLimitMs;
    ZoString m_method;
    ZoString m_requestHeaders;
    std::string_view m_body;

    TcpClient m_client;
    int m_status = 0;
    // The status line, then the header lines.
    ZoStringArray m_head;
    Framing m_framing = Framing::Length;
    std::int64_t m_size = -1;
    // What is left of the body or, with chunks, of the current one.
    std::int64_t m_remaining = 0;
    std::int64_t m_position = 0;
    std::atomic<bool> m_finished = false;
};
