#include "tests/support/TestHttpServer.h"

#include <sstream>
#include <stdexcept>

#include <zlib.h>

TestHttpServer::Response TestHttpServer::Reply(int status, std::string body, std::string extraHeaders)
{
    return [=](const HttpRequest&, HttpConnection& connection) { connection.Reply(status, body, extraHeaders); };
}

TestHttpServer::Response TestHttpServer::GzipReply(const std::string& body)
{
    return Reply(200, Gzip(body), "Content-Encoding: gzip\r\n");
}

TestHttpServer::Response TestHttpServer::ChunkedReply(std::vector<std::string> chunks, std::string extraHeaders)
{
    return [=](const HttpRequest&, HttpConnection& connection) {
        connection.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + extraHeaders + "\r\n");
        for (const std::string& chunk : chunks)
        {
            std::ostringstream framed;
            framed << std::hex << chunk.size() << "\r\n" << chunk << "\r\n";
            connection.Send(framed.view());
        }
        connection.Send("0\r\n\r\n");
    };
}

TestHttpServer::Response TestHttpServer::SendAndClose(std::string bytes)
{
    return [=](const HttpRequest&, HttpConnection& connection) {
        connection.Send(bytes);
        connection.Close();
    };
}

TestHttpServer::Response TestHttpServer::SendAndStall(std::string bytes)
{
    return [=](const HttpRequest&, HttpConnection& connection) {
        connection.Send(bytes);
        connection.Stall();
    };
}

// A port just given up could go to a test that runs beside this one. Port 1 is never handed out, and long out of use.
std::wstring TestHttpServer::GetRefusedUrl()
{
    return L"http://127.0.0.1:1";
}

TestHttpServer::TestHttpServer() : TestHttpServer(Reply(404)) {}

TestHttpServer::TestHttpServer(Response standing)
    : m_standing(std::move(standing)),
      m_server([this](const HttpRequest& request, HttpConnection& connection) { Answer(request, connection); })
{
}

void TestHttpServer::Enqueue(Response response)
{
    const std::scoped_lock lock(m_mutex);
    m_queued.push_back(std::move(response));
}

void TestHttpServer::SetStandingResponse(Response response)
{
    const std::scoped_lock lock(m_mutex);
    m_standing = std::move(response);
}

std::vector<HttpRequest> TestHttpServer::GetRequests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void TestHttpServer::Answer(const HttpRequest& request, HttpConnection& connection)
{
    std::unique_lock lock(m_mutex);
    m_requests.push_back(request);
    const Response response = m_queued.empty() ? m_standing : m_queued.front();
    if (!m_queued.empty())
        m_queued.pop_front();
    lock.unlock();
    response(request, connection);
}

std::string Gzip(const std::string& bytes)
{
    constexpr int kGzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib did not start");

    std::string compressed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = compressed.size();
    deflate(&stream, Z_FINISH);
    compressed.resize(stream.total_out);
    deflateEnd(&stream);
    return compressed;
}
