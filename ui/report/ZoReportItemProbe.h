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

    // Nothing of the control may be touched any more.
    bool IsControlGone() const { return m_window.IsDeleted(); }
    // The item has left the tree, with the control or alone. True as well for one that was never in it.
    bool IsItemGone() const;

private:
    const ZoReportCtrlData& m_control;
    ZoWndDeleteProbe m_window;
    const ZoReportCtrlItem* m_item;
    std::uint64_t m_serial;
};
