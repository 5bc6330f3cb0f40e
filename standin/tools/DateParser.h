#pragma once

#include "core/host/api/IZoDateParser.h"

// Reads the three forms of date that HTTP allows.
class DateParser final : public IZoDateParser
{
public:
    double ParseDate(const wchar_t* text, int flags) const override;
};
