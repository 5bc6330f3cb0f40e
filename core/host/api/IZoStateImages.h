#pragma once

#include "core/host/api/Opacity.h"

class IZoImage;
struct ZoRect;

namespace ZoStateImageNames
{
inline constexpr const wchar_t* kUnchecked = L"Unchecked";
inline constexpr const wchar_t* kChecked = L"Checked";
inline constexpr const wchar_t* kGrayedCheck = L"GrayedCheck";
} // namespace ZoStateImageNames

// The host's small glyphs for the rows of a list. Owned by the host.
class IZoStateImages
{
public:
    // -1 for an unknown name.
    virtual int GetIndex(const wchar_t* name) const = 0;
    // Draws nothing for an index that has no glyph.
    virtual void Draw(int index, IZoImage& canvas, const ZoRect& rect, int opacity = kOpaque) = 0;

protected:
    ~IZoStateImages() = default;
};
