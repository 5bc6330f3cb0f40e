#pragma once

#include "core/host/api/IZoSkin.h"
#include "core/host/api/IZoSkinElement.h"

// The picture of one part of a scroll bar, which stays the skin's. Null without a skin and for an element that is
// missing or not valid.
inline IZoSkinElement* FindScrollbarElement(IZoSkin* skin, const wchar_t* name)
{
    IZoSkinElement* element = skin ? skin->GetElement(L"Scrollbar", name) : nullptr;
    return element && element->IsValid() ? element : nullptr;
}
