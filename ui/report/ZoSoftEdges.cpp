/*
 * Saves strips of the canvas at the top and bottom of an area, and later draws them back over the
 * rows. Build must run while the canvas shows only the background, and Draw after the rows, or the
 * strips would contain row content.
 */
#include "ui/report/ZoSoftEdges.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/system/ZoScopeExit.h"

namespace
{
constexpr int kStripHeight = 4;
constexpr double kOuterAlpha = 1.0;
constexpr double kInnerAlpha = 0.2;
} // namespace

ZoSoftEdges::ZoSoftEdges() = default;
ZoSoftEdges::~ZoSoftEdges() = default;

void ZoSoftEdges::Build(IZoImage& canvas, const ZoRect& area, const ZoRect& clip, Sides sides)
{
    m_edges.clear();
    if (area.IsEmpty())
        return;

    const ZoRect topStrip(area.left, area.top, area.right, area.top + kStripHeight);
    if (sides.top && topStrip.Intersects(clip))
        Capture(canvas, topStrip, kOuterAlpha, kInnerAlpha);

    // For an area from 100 to 300, the top strip covers 100 to 104 and this one 296 to 300. Its
    // alpha values are swapped, so that the stronger end lies at the outer edge.
    const ZoRect bottomStrip(area.left, area.bottom - kStripHeight, area.right, area.bottom);
    if (sides.bottom && bottomStrip.Intersects(clip))
        Capture(canvas, bottomStrip, kInnerAlpha, kOuterAlpha);
}

void ZoSoftEdges::Capture(IZoImage& canvas, const ZoRect& strip, double topAlpha, double bottomAlpha)
{
    ZoBoundaryPtr<IZoImage> image = CreateHostImage(strip.Size());
    if (!image)
        return;

    // The lambda stores the current mode before the next line changes it, and the caller gets it
    // back on return.
    const ZoScopeExit restoreMode([&canvas, mode = canvas.GetDrawMode()] { canvas.SetDrawMode(mode); });
    canvas.SetDrawMode(ZoDrawMode::Copy);
    canvas.DrawRectTo(*image, image->GetRect(), strip);

    image->ApplyAlphaGradient(topAlpha, bottomAlpha, /*vertical=*/true, image->GetRect());
    m_edges.push_back({std::move(image), strip});
}

void ZoSoftEdges::Draw(IZoImage& canvas) const
{
    for (const CEdge& edge : m_edges)
        edge.image->DrawRectTo(canvas, edge.rect, edge.image->GetRect());
}
