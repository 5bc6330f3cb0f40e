#include "standin/tools/DecompressorFactory.h"

#include "core/host/api/IZoDecompressStream.h"
#include "core/system/ZoUniqueHandle.h"

#include <array>
#include <span>

#define ZLIB_CONST
#include <zlib.h>

namespace
{
class GzipStream : public IZoDecompressStream
{
public:
    ZO_DELETING_DESTRUCTOR(GzipStream)

    GzipStream()
    {
        constexpr int kGzipWrapper = 16;
        if (inflateInit2(&m_stream, MAX_WBITS + kGzipWrapper) != Z_OK)
            m_state = State::Failed;
    }

    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;
    virtual ~GzipStream() { inflateEnd(&m_stream); }

    int Read(void* buffer, int size) override
    {
        if (size < 0)
            return -1;
        m_stream.next_out = static_cast<Bytef*>(buffer);
        m_stream.avail_out = size;
        while (m_state == State::Running && m_stream.avail_out > 0)
            Inflate();
        return m_state == State::Failed ? -1 : size - static_cast<int>(m_stream.avail_out);
    }

protected:
    // The next piece of the source; empty at its end.
    virtual std::span<const Bytef> NextInput() = 0;

private:
    enum class State
    {
        Running,
        Finished,
        Failed,
    };

    bool HasInput()
    {
        if (m_stream.avail_in == 0)
        {
            const std::span<const Bytef> input = NextInput();
            m_stream.next_in = input.data();
            m_stream.avail_in = static_cast<uInt>(input.size());
        }
        return m_stream.avail_in > 0;
    }

    void Inflate()
    {
        // Without input zlib still hands out what it holds, and then reports that it cannot go on.
        HasInput();
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            BeginNextMember();
        else if (status != Z_OK)
            m_state = State::Failed;
    }

    // A gzip source may be several members in a row. Anything else after a member is padding.
    void BeginNextMember()
    {
        constexpr Bytef kFirstMagicByte = 0x1F;
        if (HasInput() && *m_stream.next_in == kFirstMagicByte)
            inflateReset(&m_stream);
        else
            m_state = State::Finished;
    }

    z_stream m_stream{};
    State m_state = State::Running;
};

class BufferStream final : public GzipStream
{
public:
    explicit BufferStream(std::span<const Bytef> source) : m_source(source) {}

private:
    std::span<const Bytef> NextInput() override { return std::exchange(m_source, {}); }

    std::span<const Bytef> m_source;
};

class FileStream final : public GzipStream
{
public:
    explicit FileStream(ZoHandle file) : m_file(std::move(file)) {}

private:
    static constexpr DWORD kPieceSize = 0x10000;

    std::span<const Bytef> NextInput() override
    {
        DWORD count = 0;
        if (::ReadFile(m_file.Get(), m_piece.data(), kPieceSize, &count, nullptr) == 0)
            return {};
        return {m_piece.data(), count};
    }

    ZoHandle m_file;
    std::array<Bytef, kPieceSize> m_piece;
};
} // namespace

IZoDecompressStream* DecompressorFactory::OpenBuffer(const void* data, int size)
{
    if (!data || size < 1)
        return nullptr;
    return new BufferStream({static_cast<const Bytef*>(data), static_cast<std::size_t>(size)});
}

IZoDecompressStream* DecompressorFactory::OpenFile(const wchar_t* path)
{
    ZoHandle file(ZoNullIfInvalid(::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr)));
    return file ? new FileStream(std::move(file)) : nullptr;
}
