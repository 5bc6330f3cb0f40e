#pragma once

#include "core/host/api/IZoProductInfo.h"

// The stand-in's palette. It is built in, so loading cannot fail.
class ProductInfo final : public IZoProductInfo
{
public:
    bool Load(const wchar_t*, ZoBstr&, int, int) override { return true; }
    COLORREF GetColor(Palette index, const wchar_t* context) const override;
    // The stand-in has no switches.
    [[nodiscard]] bool GetFlag(int) const override { return false; }
};
