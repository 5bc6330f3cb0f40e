#pragma once

#include "core/ZoRect.h"
#include "core/ZoSize.h"

// The geometry of one tooltip: how large its text and image may be on a monitor, and where they go inside it.
// It is arithmetic on sizes alone; ZoTooltipWnd measures and draws.
class ZoTooltipLayout
{
public:
    struct Options
    {
        ZoSize monitor;
        ZoRect frameInsets;
        ZoSize image; // the image's own size; with a side below 1 there is no image
        bool stacked = false;
        bool imageFollowsTextHeight = true;
    };

    struct Boxes
    {
        ZoRect text;
        ZoRect image;
    };

    explicit ZoTooltipLayout(const Options& options) : m_options(options) {}

    // The width at which to wrap the text, given the width at which its owner would like to.
    [[nodiscard]] int GetTextWidthLimit(int wantedLimit) const;

    // The room that the image gets next to a text of that size.
    [[nodiscard]] ZoSize GetImageSize(const ZoSize& text) const;

    // Text, image, margins and frame.
    [[nodiscard]] ZoSize GetWindowSize(const ZoSize& text) const;

    // Divides the inside of a tooltip (the window less its frame). A text without width leaves it all to the image.
    [[nodiscard]] Boxes GetBoxes(const ZoRect& inner, const ZoSize& text) const;

    // Moves a tooltip that overlaps another one below it, or above it when the other's monitor ends too soon.
    [[nodiscard]] static ZoRect KeepClearOf(const ZoRect& rect, const ZoRect& other, const ZoRect& otherMonitor);

private:
    Options m_options;
};
