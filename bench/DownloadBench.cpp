#include "bench/Bench.h"
#include "core/net/CFileLoader.h"
#include "tests/support/TestHttpServer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{
constexpr std::int64_t kMegabyte = 1 << 20;
constexpr int kSmallMegabytes = 5;
constexpr int kLargeMegabytes = 50;

// Answers "/<n>" with n megabytes, and does not announce their size.
void SendMegabytes(const HttpRequest& request, HttpConnection& connection)
{
    static const std::string s_megabyte(kMegabyte, 'x');
    connection.Send("HTTP/1.1 200 OK\r\n\r\n");
    for (int left = std::stoi(request.target.substr(1)); left > 0; --left)
        connection.Send(s_megabyte);
    connection.Close();
}

// Follows the buffer from chunk to chunk. The process's own peak is of no use: other benchmarks have raised it, and it
// leaves out memory that is allocated but not yet touched.
class PeakWatcher final : public IFileLoaderProgress
{
public:
    explicit PeakWatcher(const ZoBuffer& buffer) : m_buffer(buffer) {}

    // While the buffer moves, its old and its new block both exist.
    bool IsCancelled() override
    {
        const std::int64_t capacity = m_buffer.GetCapacity();
        if (capacity != m_capacity)
            m_peak = std::max(m_peak, capacity + std::exchange(m_capacity, capacity));
        return false;
    }

    void SetProgress(float /*fraction*/) override {}
    std::int64_t GetPeak() const { return m_peak; }

private:
    const ZoBuffer& m_buffer;
    std::int64_t m_capacity = 0;
    std::int64_t m_peak = 0;
};

// Answers the most bytes that were allocated for the content at one time.
std::int64_t Download(const TestHttpServer& server, int megabytes)
{
    ZoBuffer buffer;
    PeakWatcher watcher(buffer);
    CFileLoader loader;
    loader.GetOptions().progress = &watcher;
    const ZoFilename url(server.GetUrl(L"/" + std::to_wstring(megabytes)).c_str());
    if (!loader.Load(url, buffer) || buffer.GetSize() != megabytes * kMegabyte)
        throw std::runtime_error("the download failed");
    return watcher.GetPeak();
}

const Bench kDownload("download", [] {
    const TestHttpServer server(SendMegabytes);
    std::int64_t peak = 0;
    const auto [large, small] = Bench::TimeInTurns([&] { peak = Download(server, kLargeMegabytes); },
                                                   [&] { Download(server, kSmallMegabytes); });

    Bench::Report("Download of unknown size: time for 50 MB / time for 5 MB", large / small, 15);
    Bench::Report("Download of unknown size: peak allocation / 50 MB",
                  static_cast<double>(peak) / (kLargeMegabytes * kMegabyte), 3);
});
} // namespace
