/*
 * Reads requests from a blocking socket and writes replies to it. Receive gathers bytes in
 * m_received until a head and its body are complete, cuts them out and leaves any surplus for the
 * next call. ReceiveMore is the one place that reads the socket, so when Close ends its blocked
 * call from another thread, both Receive and Stall return.
 */
#include "standin/server/HttpConnection.h"

#include <cstdlib>
#include <sstream>

namespace
{
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr int kReceiveChunk = 16 * 1024;

// The head runs from the request line to the end of the last header line.
HttpRequest ParseHead(const std::string& head)
{
    HttpRequest request;
    // Extraction stops at white space, which leaves the protocol version unread.
    std::istringstream(head) >> request.method >> request.target;
    request.headers = head.substr(head.find(kLineEnd) + kLineEnd.size());
    return request;
}
} // namespace

HttpConnection::HttpConnection(SocketHandle socket) : m_socket(std::move(socket))
{
    // Without this, the system may hold back a small piece of a reply until earlier data is
    // acknowledged.
    const BOOL noDelay = TRUE;
    ::setsockopt(m_socket.Get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
}

std::optional<HttpRequest> HttpConnection::Receive()
{
    while (m_received.find(kHeadEnd) == std::string::npos)
    {
        if (!ReceiveMore())
            return std::nullopt;
    }
    const std::size_t headEnd = m_received.find(kHeadEnd);
    // Keeps the first CR LF of the blank line's pair, so that the last header line ends like the
    // others. With no headers at all, it is the request line's own end, which ParseHead relies on
    // finding.
    HttpRequest request = ParseHead(m_received.substr(0, headEnd + kLineEnd.size()));
    m_received.erase(0, headEnd + kHeadEnd.size());

    // A missing header gives empty text, which converts to 0, so such a request has no body and
    // the loop is skipped.
    const std::size_t length = std::strtoull(request.GetHeader("Content-Length").c_str(), nullptr, 10);
    while (m_received.size() < length)
    {
        if (!ReceiveMore())
            return std::nullopt;
    }
    request.body = m_received.substr(0, length);
    m_received.erase(0, length);
    return request;
}

constexpr int kHttpOk = 200;

bool HttpConnection::Reply(int status, std::string_view body, std::string_view extraHeaders)
{
    std::ostringstream reply;
    reply << "HTTP/1.1 " << status << (status == kHttpOk ? " OK" : " Status") << kLineEnd;
    reply << extraHeaders << "Content-Length: " << body.size() << kHeadEnd << body;
    return Send(reply.view());
}

bool HttpConnection::Send(std::string_view bytes)
{
    while (!bytes.empty())
    {
        const int sent = ::send(m_socket.Get(), bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

void HttpConnection::Stall()
{
    // Dropping what arrives keeps the buffer from growing while the client goes on sending.
    while (ReceiveMore())
        m_received.clear();
}

void HttpConnection::Close()
{
    ::shutdown(m_socket.Get(), SD_BOTH);
    ::CancelIoEx(reinterpret_cast<HANDLE>(m_socket.Get()), nullptr);
}

bool HttpConnection::ReceiveMore()
{
    char chunk[kReceiveChunk];
    const int count = ::recv(m_socket.Get(), chunk, sizeof chunk, 0);
    if (count > 0)
        m_received.append(chunk, count);
    return count > 0;
}
