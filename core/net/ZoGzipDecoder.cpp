#include "core/net/ZoGzipDecoder.h"

#include "core/ZoBoundary.h"
#include "core/containers/ZoBuffer.h"
#include "core/files/ZoFile.h"
#include "core/files/ZoFileSystem.h"
#include "core/host/ZoProductDLLs.h"
#include "core/host/api/IZoDecompressStream.h"
#include "core/host/api/IZoDecompressorFactory.h"
#include "core/host/api/IZoTools.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
constexpr int kPieceSize = 16384;

// Hands every piece to `consume` and deletes the stream. True when the stream ended soundly and all was consumed.
template <typename Consume>
bool Drain(ZoBoundaryPtr<IZoDecompressStream> stream, Consume consume)
{
    std::array<std::byte, kPieceSize> piece;
    for (;;)
    {
        const int count = stream->Read(piece.data(), kPieceSize);
        if (count <= 0)
            return count == 0;
        if (!consume(piece.data(), count))
            return false;
    }
}

bool Append(ZoBuffer& buffer, const void* data, int size)
{
    const std::int64_t step = std::max(buffer.GetSize() / 2, ZoBuffer::kDefaultStep);
    std::uint8_t* end = buffer.Grow(size, /*zeroFill=*/false, step);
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

bool ZoGzipDecoder::DecodeBuffer(ZoBuffer& out, const void* data, int size)
{
    out.Free();
    ZoBoundaryPtr<IZoDecompressStream> stream(m_factory ? m_factory->OpenBuffer(data, size) : nullptr);
    if (!stream)
        return false;

    if (!Drain(std::move(stream), [&](const void* piece, int count) { return Append(out, piece, count); }))
        out.Free();
    return !out.IsEmpty();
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

    const bool decoded =
        Drain(std::move(stream), [&](const void* piece, int count) { return file.Write(piece, count); });
    file.Close();
    if (decoded && ZoFileSystem::SafeReplaceFile(target.c_str(), temporary.c_str()))
        return true;
    ZoFileSystem::DeleteFile(temporary);
    return false;
}
