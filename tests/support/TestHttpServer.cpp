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

TestHttpServer::Response TestHttpServer::GzipBomb(std::int64_t inflatedSize)
{
    return Reply(200, MakeGzipBomb(inflatedSize), "Content-Encoding: gzip\r\n");
}

TestHttpServer::Response TestHttpServer::EndlessChunks(std::int64_t mostBytes)
{
    return [=](const HttpRequest&, HttpConnection& connection) {
        const std::string chunk = "10000\r\n" + std::string(0x10000, '[') + "\r\n";
        if (!connection.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"))
            return;
        for (std::int64_t sent = 0; sent < mostBytes && connection.Send(chunk); sent += std::ssize(chunk))
        {
        }
        connection.Close();
    };
}

// A port just given up could go to a test that runs beside this one. Port 1 is never handed out, and long out of use.
std::wstring TestHttpServer::GetRefusedUrl()
{
    return L"http://127.0.0.1:1";
}

TestHttpServer::TestHttpServer() : TestHttpServer(Reply(404)) {}

TestHttpServer::TestHttpServer(Response standing, LoopbackServer::Family family)
    : m_standing(std::move(standing)),
      m_server([this](const HttpRequest& request, HttpConnection& connection) { Answer(request, connection); },
               LoopbackServer::kAnyPort, family)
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

// Zeros deflate to the same bytes, a megabyte at a time, once each megabyte starts afresh: so the bomb is one such
// piece, repeated, between the gzip header and trailer, and takes no time to make.
std::string MakeGzipBomb(std::int64_t inflatedSize)
{
    constexpr int kRawDeflate = -MAX_WBITS;
    constexpr std::int64_t kPiece = 1 << 20;
    const std::string zeros(kPiece, '\0');
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflate, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib did not start");

    // A full flush forgets the history, so that the next piece deflates exactly like this one.
    std::string piece(deflateBound(&stream, kPiece) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = kPiece;
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = piece.size();
    deflate(&stream, Z_FULL_FLUSH);
    piece.resize(stream.total_out);
    deflateEnd(&stream);

    const std::int64_t pieces = inflatedSize / kPiece;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), kPiece);
    const uLong pieceCrc = crc;
    for (std::int64_t index = 1; index < pieces; ++index)
        crc = crc32_combine(crc, pieceCrc, kPiece);

    const auto littleEndian = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (char& byte : bytes)
        {
            byte = static_cast<char>(value & 0xFF);
            value >>= 8;
        }
        return bytes;
    };
    // The header names no file and no time; an empty final block of fixed codes ends the deflate stream.
    std::string bomb("\x1F\x8B\x08\0\0\0\0\0\0\xFF", 10);
    bomb.reserve(bomb.size() + piece.size() * pieces + 10);
    for (std::int64_t index = 0; index < pieces; ++index)
        bomb += piece;
    bomb += std::string("\x03\0", 2);
    bomb += littleEndian(static_cast<std::uint32_t>(crc));
    bomb += littleEndian(static_cast<std::uint32_t>(inflatedSize));
    return bomb;
}
