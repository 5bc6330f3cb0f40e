#pragma once

#include "core/containers/ZoOwnedPtr.h"
#include "core/system/ZoTimer.h"
#include "ui/report/ZoReportCtrlDrawItem.h"

#include <deque>
#include <memory>
#include <unordered_map>

class ZoReportCtrlItem;
class ZoReportCtrlLayout;

// Keeps a draw item for each visible item of a report control, and reuses those that have scrolled out of view.
// It owns the draw items, and holds the provider as it was given. Without a provider it is off and stays empty.
class ZoReportDrawItemCache
{
public:
    void SetProvider(ZoOwnedPtr<IZoReportDrawItemProvider> provider);
    bool IsOn() const { return static_cast<bool>(m_provider); }

    // Null for an item that has none.
    ZoReportCtrlDrawItem* Find(const ZoReportCtrlItem* item) const;
    // Hands draw items to the items that are in view now, and places them.
    void Update(ZoReportCtrlLayout& layout);
    // Moves every draw item in use on by the time since the last step.
    void Animate(ZoPoint cursor, bool mouseOver);
    // Keeps the item's draw item as a spare.
    void Release(const ZoReportCtrlItem& item);
    void Clear();

private:
    void ReleaseOutside(int firstPosition, int lastPosition);
    ZoReportCtrlDrawItem* Acquire(const ZoReportCtrlItem& item);
    void TrimSpares(int limit);

    ZoOwnedPtr<IZoReportDrawItemProvider> m_provider;
    std::unordered_map<const ZoReportCtrlItem*, std::unique_ptr<ZoReportCtrlDrawItem>> m_inUse;
    // The oldest comes first.
    std::deque<std::unique_ptr<ZoReportCtrlDrawItem>> m_spares;
    ZoTimer m_clock;
    bool m_animating = false;
};
