#include "standin/tools/MessageBoxGeometry.h"

#include "core/ZoPoint.h"
#include "ui/window/ZoPlacement.h"

#include <algorithm>

namespace MessageBoxGeometry
{
namespace
{
// A text column never narrower than this, even on a screen too small for the box.
constexpr int kNarrowestText = 40;

int GetIconRoom(int iconWidth)
{
    return iconWidth > 0 ? iconWidth + kGap : 0;
}
} // namespace

int GetTextWidthLimit(const ZoRect& workArea, int iconWidth, int frameWidth)
{
    const int room = workArea.Width() - frameWidth - 2 * kMargin - GetIconRoom(iconWidth);
    return std::max(std::min(room, kWidestText), kNarrowestText);
}

Layout LayOut(const Parts& parts, int clientHeightLimit)
{
    const int checkRoom = parts.check.cx > 0 ? kGap + parts.check.cy : 0;
    const int textHeightLimit = clientHeightLimit - kMargin - checkRoom - 2 * kGap - parts.button.cy - kMargin;

    Layout layout;
    layout.icon = parts.icon.cx > 0 ? ZoRect(ZoPoint(kMargin, kMargin), parts.icon) : ZoRect();
    layout.text = ZoRect(ZoPoint(kMargin + GetIconRoom(parts.icon.cx), kMargin),
                         ZoSize(parts.text.cx, std::clamp<int>(parts.text.cy, 0, std::max(textHeightLimit, 0))));

    int bottom = std::max(layout.icon.bottom, layout.text.bottom);
    if (parts.check.cx > 0)
    {
        layout.check = ZoRect(ZoPoint(layout.text.left, bottom + kGap), parts.check);
        bottom = layout.check.bottom;
    }

    const int buttonsWidth = parts.buttonCount * parts.button.cx + std::max(parts.buttonCount - 1, 0) * kButtonGap;
    layout.client.cx = std::max<int>({layout.text.right, layout.check.right, kMargin + buttonsWidth}) + kMargin;
    const int buttonsTop = bottom + 2 * kGap;
    layout.client.cy = buttonsTop + parts.button.cy + kMargin;

    int left = layout.client.cx - kMargin - buttonsWidth;
    for (int index = 0; index < parts.buttonCount; ++index)
    {
        layout.buttons.emplace_back(ZoPoint(left, buttonsTop), parts.button);
        left += parts.button.cx + kButtonGap;
    }
    return layout;
}

ZoRect Place(const ZoSize& box, const std::optional<ZoRect>& owner, const ZoRect& workArea)
{
    const ZoSize size(std::min<int>(box.cx, workArea.Width()), std::min<int>(box.cy, workArea.Height()));
    return ZoShiftInto(ZoCenterOn(size, owner.value_or(workArea)), workArea);
}
} // namespace MessageBoxGeometry
