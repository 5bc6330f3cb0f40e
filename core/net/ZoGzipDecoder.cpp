#include "core/net/ZoGzipDecoder.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoBuffer.h"
#include "core/files/ZoFile.h"
#include "core/files/ZoFileSystem.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoDecompressStream.h"
#include "core/host/api/IZoDecompressorFactory.h"
#include "core/host/api/IZoTools.h"
#include "core/system/ZoTimer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace
{
constexpr int kPieceSize = 16384;

// Hands every piece to `consume`, which answers Decoded to go on, and deletes the stream.
template <typename Consume>
ZoGzipDecoder::Result Drain(ZoBoundaryPtr<IZoDecompressStream> stream, Consume consume)
{
    std::array<std::byte, kPieceSize> piece;
    for (;;)
    {
        const int count = stream->Read(piece.data(), kPieceSize);
        if (count <= 0)
            return count == 0 ? ZoGzipDecoder::Result::Decoded : ZoGzipDecoder::Result::Broken;
        if (const ZoGzipDecoder::Result result = consume(piece.data(), count); result != ZoGzipDecoder::Result::Decoded)
            return result;
    }
}

// Grows by half, so that copying stays linear, but never past `mostBytes`.
bool Append(ZoBuffer& buffer, const void* data, int size, std::int64_t mostBytes)
{
    const std::int64_t step =
        std::min(std::max(buffer.GetSize() / 2, ZoBuffer::kDefaultStep), mostBytes - buffer.GetSize());
    std::uint8_t* end = buffer.Grow(size, ZoBuffer::Fill::Leave, step);
    if (end)
        std::memcpy(end, data, size);
    return end != nullptr;
}
} // namespace

ZoGzipDecoder::ZoGzipDecoder()
{
    if (IZoTools* tools = GetZoTools(/*load=*/true))
        m_factory.reset(tools->CreateDecompressorFactory());
}

ZoGzipDecoder::~ZoGzipDecoder() = default;

ZoGzipDecoder::Result ZoGzipDecoder::DecodeBuffer(ZoBuffer& out, const void* data, int size, const Limits& limits)
{
    out.Free();
    ZoBoundaryPtr<IZoDecompressStream> stream(m_factory ? m_factory->OpenBuffer(data, size) : nullptr);
    if (!stream)
        return Result::Broken;

    const ZoTimer clock;
    const auto keep = [&](const void* piece, int count) {
        if (limits.maxMs && clock.GetElapsedMs() > *limits.maxMs)
            return Result::OutOfTime;
        if (limits.maxBytes && out.GetSize() + count > *limits.maxBytes)
            return Result::TooLarge;
        const std::int64_t mostBytes = limits.maxBytes.value_or(std::numeric_limits<std::int64_t>::max());
        return Append(out, piece, count, mostBytes) ? Result::Decoded : Result::OutOfMemory;
    };
    Result result = Drain(std::move(stream), keep);
    if (result == Result::Decoded && out.IsEmpty())
        result = Result::Broken;
    if (result != Result::Decoded)
        out.Free();
    return result;
}

bool ZoGzipDecoder::DecodeFile(const ZoString& source, ZoString& target)
{
    if (target.IsEmpty())
        target = source;
    ZoBoundaryPtr<IZoDecompressStream> stream(m_factory ? m_factory->OpenFile(source.c_str()) : nullptr);
    if (!stream)
        return false;

    const ZoString temporary = target + L".tmp";
    ZoFile file(ZoFilename(temporary),
                {.access = ZoFile::kAccessRead | ZoFile::kAccessWrite, .mode = ZoFile::OpenMode::CreateAlways});
    if (!file.Open())
        return false;

    const auto write = [&](const void* piece, int count) {
        return file.Write(piece, count) ? Result::Decoded : Result::Broken;
    };
    const bool decoded = Drain(std::move(stream), write) == Result::Decoded;
    file.Close();
    if (decoded && ZoFileSystem::SafeReplaceFile(target.c_str(), temporary.c_str()))
        return true;
    ZoFileSystem::DeleteFile(temporary);
    return false;
}
