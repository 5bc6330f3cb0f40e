#pragma once

#include "core/ZoRect.h"

#include <optional>

class IZoFont;
class IZoImage;
class ZoReportCtrlItem;
enum class ReportCheck;

// Which parts a row makes room for, and where.
struct ZoReportPartOptions
{
    // Top-level items have expand buttons.
    bool topLevelExpanders = true;
    bool expandersRightTopLevel = false;
    bool expandersRightDeeper = false;
    // Items without children keep the room of an expand button, and so line up with their siblings.
    bool reserveExpanderSpace = false;
    bool reserveImageSpace = false;

    bool operator==(const ZoReportPartOptions&) const = default;
};

struct ZoReportColors
{
    COLORREF text = 0;
    COLORREF selectedText = 0;
    COLORREF hotText = 0;
    COLORREF dimmedText = 0;
    COLORREF background = 0;
    COLORREF alternateRow = 0;
    COLORREF selection = 0;
    COLORREF hotRow = 0;
    // Also the background of a disabled control.
    COLORREF disabledRow = 0;
};

// What rows are drawn with.
struct ZoReportStyle
{
    ZoReportColors colors;
    bool alternateRows = false;
    // Takes the skin's tree elements and colours instead of its list's.
    bool treeLook = false;
    int topLevelFontSizePercent = 100;
    int topLevelFontWeightPercent = 100;
};

// Every item is asked to draw once in each pass, so that it can put something under or over its neighbours.
enum class ReportPass
{
    Under,
    Content,
    Over,
};

// The state of the control during one paint. It is read once beforehand, because items may draw on worker threads.
struct ZoReportDrawContext
{
    ReportPass pass = ReportPass::Under;
    ZoPoint screenCursor;
    ZoPoint clientCursor;
    bool mouseOver = false;
    bool disabled = false;
    bool focused = false;
};

// All that an item sees of the levels above the data model. The layout level answers the geometry, and the drawing
// level the rest. Items may call any of it from a drawing thread.
class IZoReportItemView
{
public:
    // Where items are shown, in client coordinates.
    [[nodiscard]] virtual ZoRect GetItemArea() const = 0;
    // Where an item's rectangle is shown now. An empty rectangle is answered as it is.
    [[nodiscard]] virtual ZoRect ItemRectToClient(const ZoRect& itemRect) const = 0;
    [[nodiscard]] virtual const ZoReportPartOptions& GetPartOptions() const = 0;
    // The indentation of each depth, when it is not to be the items' own.
    [[nodiscard]] virtual std::optional<int> GetIndentOverride() const = 0;

    [[nodiscard]] virtual const ZoReportStyle& GetItemStyle() const = 0;
    virtual void DrawCheckBox(ReportCheck state, IZoImage& canvas, const ZoRect& rect) const = 0;
    virtual void DrawItemImage(int image, IZoImage& canvas, const ZoRect& rect) const = 0;
    // A view with columns draws the item's texts itself, given the room that the row has for text, and answers true.
    virtual bool DrawCells(const ZoReportCtrlItem& /*item*/, IZoImage& /*canvas*/, const ZoRect& /*textRect*/,
                           const IZoFont* /*font*/, COLORREF /*color*/) const
    {
        return false;
    }

protected:
    ~IZoReportItemView() = default;
};
