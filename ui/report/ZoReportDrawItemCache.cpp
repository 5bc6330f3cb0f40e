/*
 * Pairs the visible items of a report control with draw items and recycles those whose items have
 * left the view. An update first moves everything outside the visible range to the spares, then
 * walks the visible items, which take a spare before the provider is asked for a new one. This
 * order lets a scroll reuse draw items instead of creating more. The map or the spares own each
 * draw item, and a look-up sees the map alone.
 */
#include "ui/report/ZoReportDrawItemCache.h"

#include "core/system/ZoScopedValue.h"
#include "ui/report/ZoReportCtrlLayout.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr double kMaxAnimationStepMs = 1000;

// How many draw items are worth keeping: a fifth more than the view holds with a further row at each end.
int GetDrawItemLimit(int rowSpan, int largestColumn)
{
    constexpr int kExtraRows = 2;
    constexpr int kReservePercent = 120;
    constexpr int kPercent = 100;
    // Multiplying before dividing keeps the reserve in integer arithmetic: a rowSpan of 10 and a
    // largest column of 3 give 12 * 3 * 120 / 100 = 43.
    return (rowSpan + kExtraRows) * largestColumn * kReservePercent / kPercent;
}
} // namespace

void ZoReportDrawItemCache::SetProvider(ZoOwnedPtr<IZoReportDrawItemProvider> provider)
{
    // Draw items made by the old provider go first, so none of them is reused under the new one.
    Clear();
    m_provider = std::move(provider);
}

ZoReportCtrlDrawItem* ZoReportDrawItemCache::Find(const ZoReportCtrlItem* item) const
{
    const auto found = m_inUse.find(item);
    return found != m_inUse.end() ? found->second.get() : nullptr;
}

void ZoReportDrawItemCache::Update(ZoReportCtrlLayout& layout)
{
    if (!m_provider)
        return;

    m_provider->OnBeginUpdate();
    const std::optional<ZoReportVisibleRange> range = layout.GetVisibleRange();
    if (!range || range->firstPosition == ZoReportCtrlItem::kNone)
    {
        Clear();
        return;
    }

    ReleaseOutside(range->firstPosition, range->lastPosition);
    for (const ZoReportCtrlItem* item = layout.NextVisibleItem(nullptr); item; item = layout.NextVisibleItem(item))
    {
        if (item->HasFlag(REPORT_ITEM_NOT_SELECTABLE))
            continue;
        if (ZoReportCtrlDrawItem* drawItem = Acquire(*item))
            drawItem->Place(layout.ItemRectToClient(item->GetRect()), item->GetPosition());
    }

    // An animation step may have caused this update, and still holds its draw items.
    if (!m_animating)
        TrimSpares(GetDrawItemLimit(range->rowSpan, layout.GetLargestColumn()));
    for (const auto& spare : m_spares)
        spare->Place(ZoRect(), ZoReportCtrlItem::kNone);
}

// Items in a collapsed branch have positions within the range too, but no rectangle.
void ZoReportDrawItemCache::ReleaseOutside(int firstPosition, int lastPosition)
{
    // Release takes entries out of the map, which would invalidate the iterator of a loop over it,
    // so the items are collected first.
    std::vector<const ZoReportCtrlItem*> outside;
    for (const auto& [item, drawItem] : m_inUse)
    {
        if (item->GetPosition() < firstPosition || item->GetPosition() > lastPosition || item->GetRect().IsEmpty())
            outside.push_back(item);
    }
    for (const ZoReportCtrlItem* item : outside)
        Release(*item);
}

ZoReportCtrlDrawItem* ZoReportDrawItemCache::Acquire(const ZoReportCtrlItem& item)
{
    if (ZoReportCtrlDrawItem* cached = Find(&item))
        return cached;

    std::unique_ptr<ZoReportCtrlDrawItem> drawItem;
    if (m_spares.empty())
    {
        drawItem = m_provider->CreateDrawItem();
    }
    else
    {
        drawItem = std::move(m_spares.front());
        m_spares.pop_front();
    }
    return drawItem ? m_inUse.emplace(&item, std::move(drawItem)).first->second.get() : nullptr;
}

void ZoReportDrawItemCache::TrimSpares(int limit)
{
    // Only spares are dropped, so the draw items in use may exceed the limit by themselves. With a
    // limit of 43, 40 in use and 6 spares, the 3 oldest spares go.
    while (!m_spares.empty() && std::ssize(m_inUse) + std::ssize(m_spares) > limit)
        m_spares.pop_front();
}

void ZoReportDrawItemCache::Animate(ZoPoint cursor, bool mouseOver)
{
    const ZoScopedValue animating(m_animating, true);
    // After a long pause the animation moves on by one second at most instead of jumping to its
    // end.
    const double elapsedMs = std::min(m_clock.GetElapsedMs(), kMaxAnimationStepMs);

    // A draw item may repaint the control from its step, which changes the map.
    std::vector<const ZoReportCtrlItem*> items;
    items.reserve(m_inUse.size());
    for (const auto& [item, drawItem] : m_inUse)
        items.push_back(item);
    for (const ZoReportCtrlItem* item : items)
    {
        // An earlier step may have released this item or cleared the map, so it is looked up
        // again. The pointer serves only as a key here and is not dereferenced.
        if (ZoReportCtrlDrawItem* drawItem = Find(item))
            drawItem->Animate(cursor, mouseOver, elapsedMs);
    }
    m_clock.Start();
}

void ZoReportDrawItemCache::Release(const ZoReportCtrlItem& item)
{
    // Extracting the entry keeps the draw item alive while it changes owner. An item without an
    // entry yields an empty handle, and nothing happens.
    if (auto entry = m_inUse.extract(&item))
        m_spares.push_back(std::move(entry.mapped()));
}

void ZoReportDrawItemCache::Clear()
{
    m_inUse.clear();
    m_spares.clear();
}
