#include "core/net/CFileLoader.h"

#include "core/files/ZoFile.h"
#include "core/system/ZoTimer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"
#include "tests/support/TestHttpServer.h"

#include <gmock/gmock.h>

using Server = TestHttpServer;
using testing::ElementsAre;

namespace
{
constexpr int kChunk = 0x10000;
const std::string kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
const std::string kCutReply = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc";

// Bytes that neither repeat soon nor compress well.
std::string MakeContent(int size)
{
    std::string content(size, '\0');
    std::uint32_t state = 1;
    for (char& byte : content)
        byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    return content;
}

struct Progress final : IFileLoaderProgress
{
    bool IsCancelled() override { return isCancelled(); }
    void SetProgress(float fraction) override { fractions.push_back(fraction); }

    std::function<bool()> isCancelled = [] { return false; };
    std::vector<float> fractions;
};

struct FirstChunkCheck final : IFileLoaderFirstChunk
{
    bool Check(ZoBuffer* bytesSoFar, int data) override
    {
        sizesSeen.push_back(bytesSoFar->GetSize());
        return bytesSoFar->GetData()[0] == data;
    }

    std::vector<std::int64_t> sizesSeen;
};

struct FileOutput final : IFileLoaderOutput
{
    explicit FileOutput(const ZoString& path)
        : file(ZoFilename(path), {.access = ZoFile::kAccessWrite, .mode = ZoFile::OpenMode::CreateAlways})
    {
    }

    bool Open() override { return file.Open(); }
    void Close() override { file.Close(); }
    int Write(const void* data, int size) override { return !diskFull && file.Write(data, size) ? size : 0; }

    ZoFile file;
    bool diskFull = false;
};

class CFileLoaderTest : public testing::Test
{
protected:
    ZoFilename GetUrl(const wchar_t* path = L"/") const { return ZoFilename(m_server.GetUrl(path).c_str()); }

    // The content, or nothing after a failure, which must leave the buffer empty.
    std::optional<std::string> Load(const ZoFilename& source)
    {
        ZoBuffer buffer;
        buffer.SetData("stale", 5);
        if (m_loader.Load(source, buffer))
            return std::string(buffer.View().begin(), buffer.View().end());
        EXPECT_TRUE(buffer.IsEmpty());
        return std::nullopt;
    }

    std::optional<std::string> Load(Server::Response response)
    {
        m_server.Enqueue(std::move(response));
        return Load(GetUrl());
    }

    bool LoadIntoFile(Server::Response response, FileOutput& output)
    {
        m_server.Enqueue(std::move(response));
        bool opened = true;
        const bool loaded =
            m_loader.Load(GetUrl(), {.stream = &output, .localTarget = ZoFilename(m_target), .streamFlag = &opened});
        EXPECT_TRUE(opened);
        EXPECT_FALSE(output.file.IsOpen());
        return loaded;
    }

    ZoString GetRequestInfo() const { return m_loader.GetRequestInfoText(); }

    TempFolder m_folder;
    const ZoString m_target = m_folder.GetPath(L"target.bin");
    CCancelHelper m_lent;
    CFileLoader m_loader;
    FileLoaderOptions& m_options = m_loader.GetOptions();
    Server m_server;
};
} // namespace

TEST_F(CFileLoaderTest, BuildsTheRequestInformation)
{
    EXPECT_EQ(GetRequestInfo(), L"INFO_HEADERS|Accept-Encoding: gzip");

    m_loader.SetRequestHeaders({L"X-A: 1", L"", L"x-a: 1", L"accept-encoding: GZIP"});
    EXPECT_FALSE(m_loader.SetInfo(L"Name", L""));
    EXPECT_EQ(GetRequestInfo(), L"INFO_HEADERS|X-A: 1\naccept-encoding: GZIP");

    m_loader.SetRequest({}, "<a/>", 4, FileLoaderBody::Lent);
    EXPECT_EQ(GetRequestInfo(), L"HTTPREQUEST_TYPE|POST|INFO_HEADERS|Content-Type: text/xml\nAccept-Encoding: gzip");

    // Only a name names an item: a value that reads like one is a value.
    m_loader.SetRequest({{.name = L"X-Note", .value = L"INFO_HEADERS"}}, nullptr, 0, FileLoaderBody::Lent);
    EXPECT_TRUE(m_loader.SetInfo(L"X-NOTE", L"HTTPREQUEST_TYPE"));
    EXPECT_EQ(GetRequestInfo(), L"X-Note|HTTPREQUEST_TYPE|INFO_HEADERS|Accept-Encoding: gzip");
}

TEST_F(CFileLoaderTest, SendsMethodAndBodyAsGivenAndThenForgetsThem)
{
    m_loader.SetPostJSON(L"\"\u00E9\U0001F4A1\"");
    m_loader.SetInfo(L"httprequest_type", L"PATCH");
    m_server.Enqueue(Server::Reply(200, "{}", "Location: /elsewhere\r\n"));
    EXPECT_EQ(Load(GetUrl(L"/a%2Fb c?x=1#part")), "{}");
    EXPECT_EQ(m_loader.GetStatusCode(), L"200");
    EXPECT_EQ(m_loader.GetLocation(), L"/elsewhere");
    EXPECT_GT(m_loader.GetAllHeaders().Find(L"Content-Length: 2\r\n"), 0);
    EXPECT_EQ(Load(GetUrl(L"")), "");

    const std::vector<HttpRequest> requests = m_server.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PATCH");
    EXPECT_EQ(requests[0].target, "/a%2Fb%20c?x=1");
    EXPECT_EQ(requests[0].body, "\"\xC3\xA9\xF0\x9F\x92\xA1\"");
    EXPECT_EQ(requests[0].GetHeader("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, "/");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].GetHeader("Accept-Encoding"), "gzip");
}

TEST_F(CFileLoaderTest, SendsABodyLargerThanTheSocketsBuffersToANamedHost)
{
    const std::string body = MakeContent(8 << 20);
    m_loader.SetRequest({}, body.data(), static_cast<int>(body.size()), FileLoaderBody::Lent);
    ZoString url = GetUrl().GetPath();
    url.ReplaceMulti({{L"127.0.0.1", L"localhost"}});
    ASSERT_EQ(Load(ZoFilename(url)), "");
    EXPECT_TRUE(m_server.GetRequests().at(0).body == body);
}

TEST_F(CFileLoaderTest, ReadsEveryKindOfReply)
{
    const std::string large = MakeContent(3 * kChunk);
    const std::string packed = Gzip(large);
    const std::pair<Server::Response, std::string> cases[] = {
        {Server::Reply(200, large), large},
        {Server::Reply(200), ""},
        {Server::SendAndStall("HTTP/1.1 204 No Content\r\n\r\n"), ""},
        {Server::ChunkedReply({"a", large.substr(1)}), "a" + large.substr(1)},
        {Server::SendAndClose("HTTP/1.0 200 OK\n\nuntil the end"), "until the end"},
        {Server::SendAndStall("HTTP/1.1 100 Continue\r\n\r\n" + kChunkedHead + "2;x=y\r\nok\r\n0\r\n\r\n"), "ok"},
        {Server::GzipReply(large), large},
        {Server::ChunkedReply({packed.substr(0, 5), packed.substr(5)}, "content-encoding: x-GZIP\r\n"), large},
        {Server::Reply(200, "plain", "Content-Encoding: identity\r\n"), "plain"},
        {Server::SendAndClose("HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length: 2, 2\r\n\r\nok"), "ok"},
        {Server::SendAndClose(kChunkedHead + "2 ; name=value\r\nok\r\n0\r\n\r\n"), "ok"},
        {Server::Reply(404, "not here"), "not here"},
    };
    for (const auto& entry : cases)
        EXPECT_TRUE(Load(entry.first) == entry.second) << "case " << &entry - cases;
    EXPECT_EQ(m_loader.GetStatusCode(), L"404");
}

TEST_F(CFileLoaderTest, FailsOnEveryBrokenReplyAndSaysWhy)
{
    const std::string packed = Gzip(MakeContent(3 * kChunk));
    const std::string gzip = "Content-Encoding: gzip\r\n";
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string notHttp = "malformed reply: not HTTP";
    const std::string badHead = "malformed reply: its head cannot be read";
    const std::string brokenBody = "malformed reply: its body breaks off";
    const std::string damagedGzip = "undecodable reply: its gzip content is damaged or empty";
    const std::pair<Server::Response, std::string> cases[] = {
        {Server::SendAndClose(""), "no connection: refused, unreachable or closed without a reply"},
        {Server::SendAndClose("not HTTP\r\n\r\n"), notHttp},
        {Server::SendAndClose(ok + "Content-Le"), badHead},
        {Server::SendAndClose(kCutReply), brokenBody + " short of its 10 bytes"},
        {Server::SendAndClose(kChunkedHead + "10\r\nabc"), brokenBody},
        {Server::SendAndClose(kChunkedHead + "3\r\nabc\r\n"), brokenBody},
        // A size that is not plain hexadecimal digits cannot be read as the last chunk's 0.
        {Server::SendAndClose(kChunkedHead + "0x10\r\n0123456789abcdef\r\n0\r\n\r\n"), brokenBody},
        {Server::SendAndClose(kChunkedHead + "-3\r\nabc\r\n0\r\n\r\n"), brokenBody},
        {Server::SendAndClose(ok + "Content-Length: -1\r\n\r\nabc"), badHead},
        {Server::SendAndClose(ok + "Content-Length: 40000000000000000000\r\n\r\nabc"), badHead},
        {Server::SendAndClose(ok + "Content-Length: 4000000000000000000\r\n\r\nabc"),
         "its content is over the bound of 64 MB"},
        {Server::SendAndClose(ok + "Content-Length: 200000000000000\r\n\r\nabc"),
         "its content is over the bound of 64 MB"},
        // Two lengths, or a length and more, leave the body's end unknown.
        {Server::SendAndClose(ok + "Content-Length: 3\r\nContent-Length: 10\r\n\r\nabc"), badHead},
        {Server::SendAndClose(ok + "Content-Length: 3, 10\r\n\r\nabc"), badHead},
        {Server::SendAndClose(ok + "Content-Length: 3abc\r\n\r\nabc"), badHead},
        {Server::SendAndClose(ok + "Transfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"), badHead},
        {Server::Reply(200, "", gzip), damagedGzip},
        {Server::Reply(200, packed.substr(0, packed.size() / 2), gzip), damagedGzip},
        {Server::Reply(200, packed.substr(0, packed.size() - 8) + "checksum", gzip), damagedGzip},
        // Codings that the loader cannot undo would hand over bytes that read as nonsense.
        {Server::Reply(200, packed, "Content-Encoding: gzip, gzip\r\n"),
         R"(undecodable reply: content encoding "gzip, gzip" is not supported)"},
        {Server::Reply(200, packed, gzip + gzip),
         R"(undecodable reply: content encoding "gzip, gzip" is not supported)"},
        {Server::Reply(200, "x", "Content-Encoding: deflate\r\n"),
         R"(undecodable reply: content encoding "deflate" is not supported)"},
        {Server::Reply(200, "x", "Content-Encoding: br\r\n"),
         R"(undecodable reply: content encoding "br" is not supported)"},
    };
    for (const auto& entry : cases)
    {
        EXPECT_FALSE(Load(entry.first)) << "case " << &entry - cases;
        EXPECT_EQ(m_loader.GetFailure(), ZoString(std::wstring(entry.second.begin(), entry.second.end())))
            << "case " << &entry - cases;
    }

    ASSERT_TRUE(Load(Server::Reply(200)));
    EXPECT_EQ(m_loader.GetFailure(), L"");
    EXPECT_FALSE(Load(ZoFilename(Server::GetRefusedUrl().c_str())));
    EXPECT_EQ(m_loader.GetFailure(), L"no connection: refused, unreachable or closed without a reply");
}

TEST_F(CFileLoaderTest, ReachesAServerByItsIPv6Address)
{
    Server server(Server::Reply(200, "over IPv6"), LoopbackServer::Family::IPv6);
    ASSERT_THAT(server.GetUrl(), testing::StartsWith(L"http://[::1]:"));
    EXPECT_EQ(Load(ZoFilename(server.GetUrl(L"/a").c_str())), "over IPv6");

    const std::vector<HttpRequest> requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/a");
    const std::wstring authority = server.GetUrl().substr(std::wstring_view(L"http://").size());
    EXPECT_EQ(requests[0].GetHeader("Host"), std::string(authority.begin(), authority.end()));
}

TEST_F(CFileLoaderTest, AnEarlyFailureClearsTheLastReply)
{
    ASSERT_TRUE(Load(Server::Reply(200)));
    m_options.allowInternet = false;
    EXPECT_FALSE(Load(GetUrl()));
    EXPECT_EQ(m_loader.GetStatusCode(), L"");
    EXPECT_EQ(m_loader.GetAllHeaders(), L"");

    m_options.allowInternet = true;
    EXPECT_FALSE(Load(ZoFilename(Server::GetRefusedUrl().c_str())));
    EXPECT_FALSE(Load(ZoFilename(L"http://")));
    TestHost::RemoveHostLibraries();
    EXPECT_FALSE(Load(GetUrl()));
    EXPECT_EQ(m_server.GetRequests().size(), 1u);
}

TEST_F(CFileLoaderTest, KeepsNoMoreThanItsBoundInMemory)
{
    const std::int64_t bound = kMaxContentInMemory;
    const std::string exactly(bound, 'x');
    EXPECT_TRUE(Load(Server::ChunkedReply({exactly})) == exactly);
    EXPECT_TRUE(Load(Server::GzipBomb(bound)) == std::string(bound, '\0'));
    EXPECT_TRUE(TestHost::GetLog().empty());

    const Server::Response cases[] = {
        Server::SendAndStall("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bound + 1) + "\r\n\r\n"),
        Server::ChunkedReply({exactly, "x"}),
        Server::EndlessChunks(4 * bound),
        Server::GzipBomb(bound + (1 << 20)),
    };
    for (const Server::Response& response : cases)
    {
        EXPECT_FALSE(Load(response)) << "case " << &response - cases;
        const std::vector<TestHost::LogLine> log = TestHost::GetLog();
        ASSERT_EQ(log.size(), static_cast<std::size_t>(&response - cases + 1));
        EXPECT_EQ(log.back().source, L"CFileLoader::Download");
        EXPECT_THAT(log.back().text, testing::HasSubstr(L"larger than 64 MB"));
        EXPECT_EQ(m_loader.GetFailure(), L"its content is over the bound of 64 MB");
    }
}

TEST_F(CFileLoaderTest, TheTimeLimitCoversTheWholeExchange)
{
    const auto trickle = [](const HttpRequest&, HttpConnection& connection) {
        connection.Send("HTTP/1.1 200 OK\r\n\r\n");
        while (connection.Send("x"))
            ::Sleep(10);
    };
    m_options.timeLimitMs = 200;
    for (const Server::Response& slow : {Server::SendAndStall(), Server::SendAndStall(kCutReply), {trickle}})
    {
        const ZoTimer timer;
        m_server.SetStandingResponse(slow);
        EXPECT_FALSE(Load(GetUrl()));
        EXPECT_THAT(timer.GetElapsedMs(), testing::AllOf(testing::Ge(180), testing::Lt(5000)));
        EXPECT_THAT(m_loader.GetFailure().c_str(), testing::StartsWith(L"timed out after "));
    }
}

TEST_F(CFileLoaderTest, ACancelFromAnotherThreadEndsAStalledLoad)
{
    // The server's thread cancels, once it has the client waiting.
    const auto stallAfter = [](std::string bytes, std::function<void()> cancel) {
        return [=](const HttpRequest&, HttpConnection& connection) {
            connection.Send(bytes);
            cancel();
            connection.Stall();
        };
    };
    const ZoTimer timer;
    m_options.showWaitMessage = true;
    EXPECT_FALSE(Load(stallAfter("", [&] { m_loader.SetCancel(true); })));
    EXPECT_FALSE(Load(stallAfter(kCutReply, TestHost::CancelWaitMessages)));
    EXPECT_EQ(Load(Server::Reply(200, "own flag is cleared")), "own flag is cleared");

    m_loader.SetCancelHelper(&m_lent);
    EXPECT_FALSE(Load(stallAfter(kCutReply, [&] { m_lent.SetCancel(true); })));
    EXPECT_LT(timer.GetElapsedMs(), m_options.timeLimitMs / 2);
}

TEST_F(CFileLoaderTest, ARefusedLoadChangesNothing)
{
    ZoBuffer untouched;
    untouched.SetData("kept", 4);
    Progress progress;
    progress.isCancelled = [&] { return m_loader.Load(GetUrl(), untouched); };
    m_options.progress = &progress;
    EXPECT_EQ(Load(Server::Reply(200, "outer")), "outer");

    m_loader.SetCancelHelper(&m_lent);
    m_lent.SetCancel(true);
    EXPECT_FALSE(m_loader.Load(GetUrl(), untouched));

    EXPECT_EQ(untouched.GetSize(), 4);
    EXPECT_EQ(m_loader.GetStatusCode(), L"200");
    EXPECT_EQ(m_server.GetRequests().size(), 1u);
}

TEST_F(CFileLoaderTest, ACancelAfterTheLastChunkNeverYieldsCompressedBytes)
{
    struct CancelOnClose final : IFileLoaderOutput
    {
        bool Open() override { return true; }
        void Close() override { loader->SetCancel(true); }
        int Write(const void*, int size) override { return size; }

        CFileLoader* loader = nullptr;
    } stream;
    stream.loader = &m_loader;

    ZoBuffer buffer;
    m_server.Enqueue(Server::Reply(200, "plain"));
    EXPECT_TRUE(m_loader.Load(GetUrl(), {.buffer = &buffer, .stream = &stream}));
    m_server.Enqueue(Server::GzipReply("packed"));
    EXPECT_FALSE(m_loader.Load(GetUrl(), {.buffer = &buffer, .stream = &stream}));
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST_F(CFileLoaderTest, HonoursOffsetAndMaximumForEverySource)
{
    const struct
    {
        std::int64_t offset;
        std::int64_t maximum;
        bool failWhenLarger;
        std::optional<std::string> content;
    } cases[] = {
        {0, -1, false, "0123456789"}, {3, 4, false, "3456"}, {3, 4, true, std::nullopt},
        {6, 4, true, "6789"},         {15, -1, false, ""},
    };
    const ZoFilename file(m_folder.Write(L"digits.txt", "0123456789"));
    m_server.SetStandingResponse(Server::Reply(200, "0123456789"));
    const std::pair<ZoFilename, bool> sources[] = {
        {file, false},
        {file, true},
        {ZoFilename(file.GetPath() + L";with a property"), true},
        {ZoFilename(ZoString(L"file:///") + file.GetPath()), true},
        {GetUrl(), true},
    };
    for (const auto& [source, useReader] : sources)
    {
        for (const auto& [offset, maximum, failWhenLarger, content] : cases)
        {
            m_options.useReaderForFiles = useReader;
            m_options.startOffset = offset;
            m_options.maxBytes = maximum;
            m_options.failWhenLarger = failWhenLarger;
            EXPECT_EQ(Load(source), content) << testing::PrintToString(source.GetText()) << " from " << offset;
        }
        EXPECT_FALSE(Load(ZoFilename(m_folder.GetPath(L"missing"))));
    }
}

TEST_F(CFileLoaderTest, ChecksTheFirstChunkOnce)
{
    FirstChunkCheck check;
    m_options.firstChunkCheck = &check;
    m_options.firstChunkData = 'a';
    m_options.firstChunkSize = 4;
    EXPECT_EQ(Load(Server::Reply(200, "abcdefgh")), "abcdefgh");
    EXPECT_FALSE(Load(Server::Reply(200, "Abcdefgh")));
    EXPECT_FALSE(Load(Server::Reply(200, "A")));
    m_options.checkShortSource = false;
    EXPECT_TRUE(Load(Server::Reply(200, "A")));
    EXPECT_THAT(check.sizesSeen, ElementsAre(4, 4, 1));

    m_options.firstChunkCheck = nullptr;
    m_options.firstChunkMarker = L"ok";
    EXPECT_TRUE(Load(Server::Reply(200, "..ok....")));
    EXPECT_TRUE(Load(Server::Reply(200, std::string("o\0k\0....", 8))));
    EXPECT_FALSE(Load(Server::Reply(200, "....ok..")));
}

TEST_F(CFileLoaderTest, ReportsProgressSparinglyAndCanBeCancelledByIt)
{
    constexpr int kChunks = 32;
    Progress progress;
    m_options.progress = &progress;
    const Server::Response reply = Server::Reply(200, std::string(kChunks * kChunk, 'x'));
    const ZoTimer timer;
    ASSERT_TRUE(Load(reply));
    EXPECT_EQ(progress.fractions.at(0), 1.0f / kChunks);
    EXPECT_EQ(progress.fractions.back(), 1.0f);
    EXPECT_LE(progress.fractions.size(), 2 + timer.GetElapsedMs() / 500);

    progress.isCancelled = [] { return true; };
    EXPECT_FALSE(Load(reply));
}

TEST_F(CFileLoaderTest, DescribesItsProgressInTheWaitMessage)
{
    m_options.showWaitMessage = true;
    TestHost::AddTranslation(L"of", L"von");
    ASSERT_TRUE(Load(Server::Reply(200, std::string(kChunk + 512, 'x'))));
    m_options.description = L"Scenes";
    m_options.descriptionReplacesVerb = true;
    ASSERT_TRUE(Load(Server::ChunkedReply({"abc"})));

    EXPECT_THAT(TestHost::GetBusyTexts(),
                ElementsAre(L"Working...", L"Downloading 'Internet resource'  (64 KB von 64.5 KB)",
                            L"Downloading 'Internet resource'  (64.5 KB von 64.5 KB)", L"Working...",
                            L"Scenes  (3 bytes)"));
}

TEST_F(CFileLoaderTest, DoesNotReadWhatTheCallerAlreadyHas)
{
    constexpr double kNewYear2000 = 36526;
    m_server.SetStandingResponse(Server::Reply(200, "12345", "Last-Modified: Sat, 01 Jan 2000 00:00:00 GMT\r\n"));
    const auto statusWith = [&](const std::string& localContent, double localDate) {
        ZoBuffer buffer;
        const ZoFilename local(m_folder.Write(L"local.txt", localContent));
        const bool loaded = m_loader.Load(GetUrl(), {.buffer = &buffer, .localTarget = local, .localDate = localDate});
        EXPECT_EQ(loaded, m_loader.GetStatusCode() == L"200");
        return m_loader.GetStatusCode();
    };
    EXPECT_EQ(statusWith("abcde", kNewYear2000), L"304");
    EXPECT_EQ(statusWith("abcde", kNewYear2000 - 1), L"200");
    EXPECT_EQ(statusWith("abc", kNewYear2000), L"200");
    TestHost::Withhold(StandInService::DateParser);
    EXPECT_EQ(statusWith("abcde", kNewYear2000), L"200");
}

TEST_F(CFileLoaderTest, StreamsIntoAFileAndDecodesItInPlace)
{
    const std::string content = MakeContent(2 * kChunk + 1);
    FileOutput output(m_target);
    m_options.firstChunkSize = 10;
    for (const Server::Response& reply : {Server::Reply(200, content), Server::GzipReply(content)})
    {
        EXPECT_TRUE(LoadIntoFile(reply, output));
        EXPECT_TRUE(m_folder.Read(L"target.bin") == content);
        EXPECT_THAT(m_folder.List(), ElementsAre(L"target.bin"));
    }
}

TEST_F(CFileLoaderTest, AStreamFailsOnACutEncodingAWriteErrorOrWhenItCannotOpen)
{
    const std::string cut = Gzip(MakeContent(2 * kChunk)).substr(0, kChunk);
    FileOutput output(m_target);
    EXPECT_FALSE(LoadIntoFile(Server::Reply(200, cut, "Content-Encoding: gzip\r\n"), output));
    EXPECT_TRUE(m_folder.Read(L"target.bin") == cut);
    EXPECT_THAT(m_folder.List(), ElementsAre(L"target.bin"));

    output.diskFull = true;
    EXPECT_FALSE(LoadIntoFile(Server::Reply(200, "abc"), output));

    FileOutput nowhere(m_folder.GetPath(L"missing\\target.bin"));
    bool opened = true;
    EXPECT_FALSE(m_loader.Load(GetUrl(), {.stream = &nowhere, .streamFlag = &opened}));
    EXPECT_FALSE(opened);
}
