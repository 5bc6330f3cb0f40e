/*
 * Turns the name of a check state into a frame number and draws that frame of the skin's image, so
 * the name table must keep the order of the frames.
 */
#include "standin/tools/skin/StateImages.h"

#include "standin/tools/skin/Skin.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
// In the order of the element's states.
constexpr std::array<std::wstring_view, 3> kNames{ZoStateImageNames::kUnchecked, ZoStateImageNames::kChecked,
                                                  ZoStateImageNames::kGrayedCheck};
} // namespace

int StateImages::GetIndex(const wchar_t* name) const
{
    // A string view cannot be made from a null pointer, so a null name is searched for as empty
    // text.
    const auto found = std::ranges::find(kNames, name ? name : L"");
    return found != kNames.end() ? static_cast<int>(found - kNames.begin()) : -1;
}

void StateImages::Draw(int index, IZoImage& canvas, const ZoRect& rect, int opacity)
{
    if (const IZoImage* image = m_skin.GetElement(L"List", L"StateImages")->GetImage())
        image->DrawFrame(canvas, rect, index, /*keepSize=*/true, /*keepMargins=*/true, opacity / double{kOpaque});
}
