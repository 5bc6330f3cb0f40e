#pragma once

#include "core/host/api/ZoBstr.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The request for a message box, and its answer. The host reads and writes the record in place, so the layout is
// fixed; the record owns every text in it.
struct ZoMessageBoxInfo
{
    static constexpr int kButtonTextCount = 256;

    ZoMessageBoxInfo() { std::ranges::fill(buttonTexts, L""); }

    ZoBstr text = L"";
    ZoBstr caption = L"";
    bool isQuestion = true;
    bool reservedFlag1 = false;

    // The host remembers under this key that the user chose not to see the box again.
    ZoBstr dontShowKey = L"";
    ZoBstr dontShowText = L"";
    ZoBstr dontShowExtraText = L"";
    bool dontShowChecked = false;
    bool reservedFlag2 = false;

    // These are the host's, set by IZoDialogs::InitMessageBox.
    int buttonCount = 0;
    std::array<ZoBstr, kButtonTextCount> buttonTexts;
    ZoBstr defaultButtonText = L"";
    ZoBstr cancelButtonText = L"";

    bool reservedFlag3 = false;
    ZoBstr reservedText1 = L"";
    bool reservedFlag4 = true;
    bool reservedFlag5 = false;
    int reservedNumber = -1;
    ZoBstr reservedText2 = L"";

    // Filled by the host when the box closes; IZoDialogs::GetMessageBoxAnswer turns it into a button id.
    ZoBstr resultText = L"";
    ZoBstr reservedText3 = L"";
};

// NOLINTBEGIN(readability-magic-numbers): the host lays the record out; these are its size and offsets.
static_assert(sizeof(ZoMessageBoxInfo) == 2168);
static_assert(offsetof(ZoMessageBoxInfo, isQuestion) == 16);
static_assert(offsetof(ZoMessageBoxInfo, dontShowKey) == 24);
static_assert(offsetof(ZoMessageBoxInfo, dontShowChecked) == 48);
static_assert(offsetof(ZoMessageBoxInfo, buttonTexts) == 56);
static_assert(offsetof(ZoMessageBoxInfo, reservedNumber) == 2140);
static_assert(offsetof(ZoMessageBoxInfo, resultText) == 2152);
// NOLINTEND(readability-magic-numbers)
