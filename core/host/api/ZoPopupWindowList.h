#pragma once

#include "core/Win32.h"

#include <algorithm>
#include <span>

// The host's array of open popups. The host owns the storage and alone adds to it; any module may remove an entry.
struct ZoPopupWindowList
{
    int count = 0;
    HWND* windows = nullptr;

    [[nodiscard]] std::span<HWND> View() const { return {windows, windows + count}; }

    // Removes the first entry equal to the handle, if there is one.
    void Remove(HWND window)
    {
        const std::span<HWND> entries = View();
        const auto found = std::ranges::find(entries, window);
        if (found == entries.end())
            return;
        std::shift_left(found, entries.end(), 1);
        --count;
    }
};
