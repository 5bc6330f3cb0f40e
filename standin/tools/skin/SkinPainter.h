#pragma once

#include "core/ZoPoint.h"
#include "core/ZoSize.h"

#include <functional>
#include <initializer_list>
#include <vector>

class IZoImage;

// Paints one state of a skin element from anti-aliased shapes, each over the last, on a transparent sheet.
// Lengths are pixels at 96 DPI; straight edges are snapped to whole pixels, so they stay crisp at any scale.
class SkinPainter
{
public:
    // An offset from the centre of the sheet.
    struct Point
    {
        double x;
        double y;
    };

    enum class Side
    {
        Top,
        Right,
        Bottom,
    };

    SkinPainter(ZoSize size, double scale);

    void Clear(COLORREF color);
    // The sheet less `inset` on every side, with rounded corners.
    void FillBox(double inset, double radius, COLORREF color, double opacity = 1.0);
    void OutlineBox(double inset, double radius, COLORREF color, double width = 1.0);
    // A hairline along one side, which stops `inset` short of both ends.
    void DrawRule(Side side, COLORREF color, double inset = 0.0);
    // A line through the points, with round ends.
    void Stroke(std::initializer_list<Point> points, double width, COLORREF color);
    void DrawRing(Point centre, double radius, double width, COLORREF color);

    [[nodiscard]] bool IsOpaque() const;
    void CopyTo(IZoImage& image, ZoPoint position) const;

private:
    // Premultiplied, from 0 to 1.
    struct Pixel
    {
        double red = 0;
        double green = 0;
        double blue = 0;
        double alpha = 0;
    };

    // The shape is given as its signed distance from a position on the sheet.
    void Paint(COLORREF color, double opacity, const std::function<double(double x, double y)>& distance);
    [[nodiscard]] double Snap(double length) const;
    [[nodiscard]] double SnapLineWidth(double width) const;
    [[nodiscard]] Point ToSheet(Point point) const;

    ZoSize m_size;
    double m_scale;
    std::vector<Pixel> m_pixels;
};
