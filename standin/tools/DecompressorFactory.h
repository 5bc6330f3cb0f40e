#pragma once

#include "core/host/api/IZoDecompressorFactory.h"

// Expands gzip data with zlib.
class DecompressorFactory final : public IZoDecompressorFactory
{
public:
    ZO_DELETING_DESTRUCTOR(DecompressorFactory)

    IZoDecompressStream* OpenBuffer(const void* data, int size) override;
    IZoDecompressStream* OpenFile(const wchar_t* path) override;
};
