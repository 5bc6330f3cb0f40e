#pragma once

#include "core/ZoBoundary.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoSerializeHelper.h"

#include <cstdint>

// Describes a font, so that it can be stored, changed and made again with ZoCreateFont.
// It crosses to the host's image library, which alone gives scale, trim, flags and height their meaning.
struct ZoFontDescriptor final : ZoSerializeHelper
{
    static constexpr std::uint32_t kNormalWeight = 400;
    static constexpr std::uint32_t kBoldWeight = 700;

    ZO_DELETING_DESTRUCTOR(ZoFontDescriptor)
    void Serialize(bool load, ZoPropertyMap& map) override;

    double scale = 1.0; // not stored
    std::uint32_t weight = kNormalWeight;
    bool italic = false;
    bool strikeout = false;
    ZoString faceName; // empty for the default face
    std::uint32_t intraLineTrim = 0;
    std::uint32_t flags = 0;
    double height = 0.0;
};
