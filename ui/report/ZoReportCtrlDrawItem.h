#pragma once

#include "core/ZoRect.h"

#include <memory>

class IZoImage;
struct ZoReportItemLook;

// Draws a row in place of its item, and can keep state that is too costly to keep for every item, such as a running
// animation. The draw-item cache owns it and hands it from one visible item to the next. Coordinates are the control's.
class ZoReportCtrlDrawItem
{
public:
    virtual ~ZoReportCtrlDrawItem() = default;

    // A spare is placed at the empty rectangle, with position -1.
    virtual void Place(const ZoRect& rect, int position) = 0;
    // The control calls this with false before each Paint.
    virtual void Begin(bool restart) = 0;
    virtual void Paint(IZoImage& canvas, const ZoReportItemLook& look) = 0;
    [[nodiscard]] virtual ZoRect GetRect() const = 0;
    virtual void Animate(ZoPoint cursor, bool mouseOver, double elapsedMs) = 0;
    // 0 leaves the cursor to the control.
    virtual UINT GetCursorId(ZoPoint point) = 0;
    virtual void OnMouseMove(ZoPoint point) = 0;
};

// Makes the draw items of one control.
class IZoReportDrawItemProvider
{
public:
    virtual ~IZoReportDrawItemProvider() = default;

    // The draw items are about to be placed anew.
    virtual void OnBeginUpdate() = 0;
    virtual std::unique_ptr<ZoReportCtrlDrawItem> CreateDrawItem() = 0;
};
