#pragma once

#include "standin/server/LoopbackServer.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

// A scriptable HTTP server on a free loopback port, which records every request before it answers it. A request gets
// the next queued response, if there is one, and otherwise the standing one, which at first is an empty 404:
//
//     TestHttpServer server;
//     server.Enqueue(TestHttpServer::Reply(200, "{}"));
//     ... load server.GetUrl(L"/nodes") ...
//     EXPECT_EQ(server.GetRequests().at(0).method, "GET");
class TestHttpServer
{
public:
    // Runs on the connection's own thread.
    using Response = LoopbackServer::Handler;

    // A whole reply with its length. Each of the extra header lines ends in CR LF.
    static Response Reply(int status, std::string body = {}, std::string extraHeaders = {});
    // A 200 reply whose body is compressed.
    static Response GzipReply(const std::string& body);
    // A 200 reply of unknown size.
    static Response ChunkedReply(std::vector<std::string> chunks, std::string extraHeaders = {});
    // Any bytes, after which the server hangs up.
    static Response SendAndClose(std::string bytes);
    // Any bytes, after which the server keeps the connection open and says nothing.
    static Response SendAndStall(std::string bytes = {});

    // Hostile replies, each of which ends by itself. A 200 reply, gzip-encoded, that inflates to `inflatedSize` zero
    // bytes, about a thousand times what it sends.
    static Response GzipBomb(std::int64_t inflatedSize);
    // A 200 reply of chunks that goes on until the client hangs up or `mostBytes` have gone.
    static Response EndlessChunks(std::int64_t mostBytes);

    // The address of a loopback port that refuses connections, with no slash at the end.
    static std::wstring GetRefusedUrl();

    TestHttpServer();
    explicit TestHttpServer(Response standing, LoopbackServer::Family family = LoopbackServer::Family::IPv4);

    void Enqueue(Response response);
    void SetStandingResponse(Response response);

    // The path, if any, begins with a slash.
    std::wstring GetUrl(const std::wstring& path = {}) const { return m_server.GetUrl() + path; }
    std::vector<HttpRequest> GetRequests() const;

private:
    void Answer(const HttpRequest& request, HttpConnection& connection);

    mutable std::mutex m_mutex;
    std::deque<Response> m_queued;
    Response m_standing;
    std::vector<HttpRequest> m_requests;
    // Last, so that its threads have ended before the rest goes.
    LoopbackServer m_server;
};

// The bytes in the gzip format.
std::string Gzip(const std::string& bytes);
// A valid gzip member that inflates to `inflatedSize` zero bytes, a whole number of mebibytes.
std::string MakeGzipBomb(std::int64_t inflatedSize);
