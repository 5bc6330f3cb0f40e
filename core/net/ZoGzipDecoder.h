#pragma once

#include "core/ZoBoundary.h"
#include "core/text/ZoString.h"

#include <cstdint>
#include <memory>
#include <optional>

class IZoDecompressorFactory;
class ZoBuffer;

// Undoes a gzip encoding with the host's decompressor. Content is decoded whole or not at all; without the tools
// library every decoding fails.
class ZoGzipDecoder
{
public:
    // What one decoding into memory may produce and take. A few compressed bytes can stand for gigabytes.
    struct Limits
    {
        std::optional<std::int64_t> maxBytes;
        std::optional<double> maxMs;
    };

    enum class Result
    {
        Decoded,
        // Not gzip, cut short, or decoded to nothing.
        Broken,
        TooLarge,
        OutOfTime,
        OutOfMemory,
    };

    ZoGzipDecoder();
    ~ZoGzipDecoder();

    // Anything but Decoded leaves the buffer empty.
    [[nodiscard]] Result DecodeBuffer(ZoBuffer& out, const void* data, int size, const Limits& limits = {});
    // An empty target is set to the source, which is then decoded in place. A failure leaves the target file alone.
    [[nodiscard]] bool DecodeFile(const ZoString& source, ZoString& target);

private:
    ZoBoundaryPtr<IZoDecompressorFactory> m_factory;
};
