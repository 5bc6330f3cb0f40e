#include "core/system/ZoVirtualKey.h"

#include <cwctype>
#include <string_view>

namespace
{
constexpr std::wstring_view kPlainSymbols = LR"(`1234567890-=[]\;',./)";
constexpr std::wstring_view kShiftedSymbols = LR"(~!@#$%^&*()_+{}|:"<>?)";
static_assert(kPlainSymbols.size() == kShiftedSymbols.size());
} // namespace

UINT ZoVirtualKeyToChar(UINT virtualKey, ZoShiftState shift)
{
    const UINT mapped = ::MapVirtualKeyExW(virtualKey, MAPVK_VK_TO_CHAR, ::GetKeyboardLayout(0));
    if (shift == ZoShiftState::Unshifted)
        return mapped;

    const auto upper = static_cast<wchar_t>(std::towupper(LOWORD(mapped)));
    const std::size_t symbol = kPlainSymbols.find(upper);
    return symbol == std::wstring_view::npos ? upper : kShiftedSymbols[symbol];
}
