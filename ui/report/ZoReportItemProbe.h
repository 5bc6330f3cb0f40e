#pragma once

#include "ui/window/ZoWndDeleteProbe.h"

#include <cstdint>

class ZoReportCtrlData;
class ZoReportCtrlItem;

// A stack guard for a call that reaches the owner of a report control, whose handler may refill the control or delete
// it. Unlike a comparison of pointers, it is not misled by a new item at the old one's address.
class ZoReportItemProbe
{
public:
    explicit ZoReportItemProbe(ZoReportCtrlData& control, const ZoReportCtrlItem* item = nullptr);

    // The control was deleted, and nothing of it may be touched any more. The model stays of use while only its
    // window is destroyed.
    [[nodiscard]] bool IsGone() const { return m_window.IsDeleted(); }
    [[nodiscard]] ZoFate Fate() const { return IsGone() ? ZoFate::Gone : ZoFate::Alive; }
    // The item has left the tree, with the control or alone. True as well for one that was never in it.
    [[nodiscard]] bool IsItemGone() const;

private:
    const ZoReportCtrlData& m_control;
    ZoWndDeleteProbe m_window;
    const ZoReportCtrlItem* m_item;
    std::uint64_t m_serial;
};
