#include "standin/tools/ProductInfo.h"

#include "standin/tools/Theme.h"

// NOLINTNEXTLINE(readability-function-size): one case for each entry of the palette, however long the palette grows.
COLORREF ProductInfo::GetColor(Palette index, const wchar_t*) const
{
    switch (index)
    {
        using enum Palette;
    case Text:
    case ListText:
    case ListSelectedText:
    case ListHotText:
    case TreeText:
    case TreeHotText:
    case TreeSelectedText:
    case EditText:
    case StaticText:
    case ControlText:
    case ControlHotText:
    case PlainComboText:
    case MenuText:
    case SearchText:
        return Theme::kText;
    case HeaderText:
        return Theme::kSecondaryText;
    case ListDimmedText:
    case EditCueText:
        return Theme::kHintText;
    case EditDisabledText:
    case StaticDisabledText:
    case ControlDisabledText:
    case MenuDisabledText:
        return Theme::kDisabledText;
    case LightEdge:
    case ListBack:
    case TreeBack:
    case ControlBack:
    case PlainComboBack:
    case MenuBack:
    case EditSelectedText:
    case SearchSelectedText:
        return Theme::kSurface;
    case ListAlternateBack:
        return Theme::kStripe;
    case DialogBack:
        return Theme::kDialog;
    case ListDisabledBack:
    case ControlDisabledBack:
        return Theme::kDisabledSurface;
    case Face:
        return Theme::kFace;
    case MenuLines:
        return Theme::kDivider;
    case DarkEdge:
    case MenuFrame:
        return Theme::kBorder;
    case TreeExpandBox:
        return Theme::kStrongBorder;
    case EditSelection:
    case SearchSelection:
    case StaticHotText:
        return Theme::kAccent;
    case ControlPressedText:
    case MenuHotText:
        return Theme::kAccentPressed;
    case ListHotBack:
    case TreeHotBack:
        return Theme::kAccentWash;
    case ListSelection:
    case TreeSelection:
    case MenuHighlight:
        return Theme::kAccentTint;
    }
    return 0;
}
