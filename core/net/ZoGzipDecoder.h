#pragma once

#include "core/ZoBoundary.h"
#include "core/text/ZoString.h"

#include <memory>

class IZoDecompressorFactory;
class ZoBuffer;

// Undoes a gzip encoding with the host's decompressor. Content is decoded whole or not at all; without the tools
// library every decoding fails.
class ZoGzipDecoder
{
public:
    ZoGzipDecoder();
    ~ZoGzipDecoder();

    // Content that decodes to nothing counts as a failure. A failure leaves the buffer empty.
    [[nodiscard]] bool DecodeBuffer(ZoBuffer& out, const void* data, int size);
    // An empty target is set to the source, which is then decoded in place. A failure leaves the target file alone.
    [[nodiscard]] bool DecodeFile(const ZoString& source, ZoString& target);

private:
    ZoBoundaryPtr<IZoDecompressorFactory> m_factory;
};
