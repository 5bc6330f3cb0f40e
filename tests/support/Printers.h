#pragma once

#include <iosfwd>

class ZoString;
struct ZoPoint;
struct ZoRect;
struct ZoSize;

// How GoogleTest prints the library's values. Part of the tests' precompiled header, so every test sees these.
void PrintTo(const ZoString& text, std::ostream* out);
void PrintTo(const ZoPoint& point, std::ostream* out);
void PrintTo(const ZoSize& size, std::ostream* out);
void PrintTo(const ZoRect& rect, std::ostream* out);
