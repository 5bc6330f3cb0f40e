#pragma once

#include "core/Win32.h"
#include "core/host/api/Palette.h"

class ZoBstr;

// What the host knows about its own installation, including its colours. Owned by the host.
class IZoProductInfo
{
public:
    // An empty folder means the installation folder. On failure `error` may say why.
    virtual bool Load(const wchar_t* folder, ZoBstr& error, int flags = 0, int reserved = 0) = 0;
    // `context` names a skin section that may override the colour.
    virtual COLORREF GetColor(Palette index, const wchar_t* context = nullptr) const = 0;
    // One of the host's switches; false for an index that it does not know.
    [[nodiscard]] virtual bool GetFlag(int index) const = 0;

protected:
    ~IZoProductInfo() = default;
};
