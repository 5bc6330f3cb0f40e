#pragma once

#include "ui/window/ZoWnd.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The pixels that a window has really painted, for tests to look at and for people to: SavePng.
class TestPicture
{
public:
    // The client area of a window or windowless control, once its pending paints are done. Nothing is invalidated, so
    // a control that forgot to do so shows its old look.
    [[nodiscard]] static TestPicture Of(const ZoWnd& window);

    // What the screen shows in the rectangle (all of it by default), with frames, menus and tooltips.
    [[nodiscard]] static TestPicture OfScreen(const ZoRect& rect = {});

    [[nodiscard]] ZoSize GetSize() const { return m_size; }

    // CLR_INVALID outside the picture.
    [[nodiscard]] COLORREF At(const ZoPoint& point) const;

    // How many pixels of the area (all by default) have that colour.
    [[nodiscard]] int Count(COLORREF color, const ZoRect& area = {}) const;

    // The bounds of the pixels that differ from another picture of the same size; empty when none does.
    [[nodiscard]] ZoRect GetDifference(const TestPicture& other) const;

    bool SavePng(const std::filesystem::path& path) const;

    // Saves NAME.png in the folder that the environment variable ZO_SCREENSHOTS names, if it is set.
    void SaveScreenshot(const std::wstring& name) const;

private:
    TestPicture(HDC source, const ZoRect& rect);

    ZoSize m_size;
    std::vector<std::uint32_t> m_pixels; // 0x00RRGGBB, from the top row down
};
