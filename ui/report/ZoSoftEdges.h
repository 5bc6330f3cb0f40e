#pragma once

#include "core/ZoBoundary.h"
#include "core/ZoRect.h"

#include <memory>
#include <vector>

class IZoImage;

// Fades a scrolled list out towards the edges that have more content beyond them. It copies the bare background under
// those edges, and lays the copies back with an alpha ramp once the rows are drawn. It lives for one paint.
class ZoSoftEdges
{
public:
    struct Sides
    {
        bool top = false;
        bool bottom = false;
    };

    ZoSoftEdges();
    ~ZoSoftEdges();

    // Replaces the edges held so far. One that misses the clip, or for which no image can be made, is left out.
    void Build(IZoImage& canvas, const ZoRect& area, const ZoRect& clip, Sides sides);
    void Draw(IZoImage& canvas) const;

private:
    struct CEdge
    {
        ZoBoundaryPtr<IZoImage> image;
        ZoRect rect;
    };

    void Capture(IZoImage& canvas, const ZoRect& strip, double topAlpha, double bottomAlpha);

    std::vector<CEdge> m_edges;
};
