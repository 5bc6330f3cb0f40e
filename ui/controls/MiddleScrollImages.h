#pragma once

#include "core/ZoPoint.h"
#include "core/system/ZoUniqueHandle.h"
#include "ui/controls/MiddleScrollMotion.h"

#include <array>
#include <cstddef>

// The marker's icon and the cursors of middle-button scrolling: a diamond with a triangle for each direction, drawn in
// code so that the library needs no resources. Owns their handles.
class MiddleScrollImages
{
public:
    explicit MiddleScrollImages(MiddleScrollMode mode);

    [[nodiscard]] HICON GetIcon() const { return m_icon.Get(); }

    // `direction` is -1, 0 or 1 on each axis, and zero for the neutral cursor. Null for one that the mode lacks.
    [[nodiscard]] HCURSOR GetCursor(ZoPoint direction) const;

private:
    static constexpr int kDirectionsPerAxis = 3;

    static int IndexOf(ZoPoint direction) { return (direction.Y() + 1) * kDirectionsPerAxis + direction.X() + 1; }

    ZoUniqueHandle<HICON, ::DestroyIcon> m_icon;
    std::array<ZoUniqueHandle<HCURSOR, ::DestroyCursor>, std::size_t{kDirectionsPerAxis} * kDirectionsPerAxis>
        m_cursors;
};
