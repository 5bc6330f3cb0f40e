#pragma once

#include "core/ZoBoundary.h"
#include "core/ZoSize.h"

class IZoImage;
struct ZoRect;

// The states of buttons, edit frames, combo boxes, scroll bars, column headers and menu items.
// A check box has two images for each: 2 * state, plus 1 when checked.
namespace ZoSkinState
{
inline constexpr int kNormal = 0;
inline constexpr int kHot = 1;
inline constexpr int kPressed = 2;
inline constexpr int kFocused = 2;
inline constexpr int kDisabled = 3;
} // namespace ZoSkinState

// The states of the "Selection" element of lists and trees.
namespace ZoSelectionState
{
inline constexpr int kSelectedFocused = 0;
inline constexpr int kSelected = 1;
inline constexpr int kHot = 2;
inline constexpr int kNormal = 3;
inline constexpr int kDisabled = 4;
} // namespace ZoSelectionState

// One picture of the skin, with an image for each of its states. Owned by the skin.
class IZoSkinElement
{
public:
    // An element that is not valid is treated like a missing one.
    [[nodiscard]] virtual bool IsValid() const = 0;
    // Whether what lies beneath shows through, and so has to be drawn first.
    [[nodiscard]] virtual bool IsTransparent() const = 0;
    // Stretches the state's image over the rectangle; its borders keep their thickness.
    virtual bool Draw(IZoImage& canvas, const ZoRect& rect, int state) = 0;

    // The live image, with one frame for each state: its opacity and draw mode affect the next Draw. May be null.
    virtual IZoImage* GetImage() = 0;
    // The size at which the element looks best.
    virtual ZoSize* GetSize(ZoSize* result) const = 0;
    [[nodiscard]] ZoSize GetSize() const
    {
        return ZoCallReturning<ZoSize>([&](ZoSize* result) { return GetSize(result); });
    }
    // The size of one state's image.
    virtual ZoSize* GetImageSize(ZoSize* result) const = 0;
    [[nodiscard]] ZoSize GetImageSize() const
    {
        return ZoCallReturning<ZoSize>([&](ZoSize* result) { return GetImageSize(result); });
    }
    [[nodiscard]] virtual int GetStateCount() const = 0;

protected:
    ~IZoSkinElement() = default;
};
