#pragma once

// The host's colours by role. The values are the indexes that IZoProductInfo::GetColor takes.
enum class Palette : int
{
    Text = 0,
    Face = 1,
    LightEdge = 2,
    DarkEdge = 3,
    DialogBack = 4,

    ListBack = 5,
    ListAlternateBack = 6,
    ListSelection = 7,
    ListHotBack = 9,
    ListDisabledBack = 10,
    ListText = 11,
    ListSelectedText = 12,
    ListHotText = 15,
    ListDimmedText = 16,
    HeaderText = 18,

    TreeText = 19,
    TreeHotText = 20,
    TreeSelectedText = 21,
    TreeBack = 22,
    TreeHotBack = 23,
    TreeSelection = 24,
    TreeExpandBox = 26,

    EditText = 27,
    EditDisabledText = 28,
    EditSelectedText = 29,
    EditCueText = 30,
    EditSelection = 34,

    StaticText = 35,
    StaticDisabledText = 36,
    StaticHotText = 37,

    ControlText = 39,
    ControlDisabledText = 40,
    ControlHotText = 41,
    ControlPressedText = 42,
    ControlBack = 43,
    ControlDisabledBack = 44,

    PlainComboText = 56,
    PlainComboBack = 62,

    MenuText = 67,
    MenuHotText = 68,
    MenuBack = 69,
    MenuHighlight = 70,
    MenuDisabledText = 71,
    MenuFrame = 72,
    MenuLines = 73,

    SearchText = 81,
    SearchSelectedText = 82,
    SearchSelection = 84,
};
