/*
 * Detects a removed item by comparing the serial taken at construction with the one the control
 * reports now.
 */
#include "ui/report/ZoReportItemProbe.h"

#include "ui/report/ZoReportCtrlData.h"

ZoReportItemProbe::ZoReportItemProbe(ZoReportCtrlData& control, const ZoReportCtrlItem* item)
    : m_control(control), m_window(control.GetWnd()), m_item(item), m_serial(control.GetItemSerial(item))
{
}

bool ZoReportItemProbe::IsItemGone() const
{
    // The window is tested first, because a deleted control cannot be asked for a serial.
    return IsGone() || m_serial == ZoReportCtrlData::kNoSerial || m_control.GetItemSerial(m_item) != m_serial;
}
