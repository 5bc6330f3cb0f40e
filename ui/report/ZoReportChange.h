#pragma once

#include <cstdint>

// What has changed in a report control. The flags travel down its levels through ZoReportCtrlData::OnChange and stay
// pending until the next paint.
inline constexpr std::uint32_t REPORT_CHANGE_SCROLL_X = 0x0001;
inline constexpr std::uint32_t REPORT_CHANGE_SCROLL_Y = 0x0002;
inline constexpr std::uint32_t REPORT_CHANGE_INSERTED = 0x0004;
inline constexpr std::uint32_t REPORT_CHANGE_REMOVED = 0x0008;
// Asks for a layout pass for any other reason.
inline constexpr std::uint32_t REPORT_CHANGE_LAYOUT = 0x0010;
inline constexpr std::uint32_t REPORT_CHANGE_EXPANDED = 0x0020;
// The selection or the highlighted item.
inline constexpr std::uint32_t REPORT_CHANGE_SELECTION = 0x0040;
inline constexpr std::uint32_t REPORT_CHANGE_CHECKED = 0x0080;
inline constexpr std::uint32_t REPORT_CHANGE_TEXT = 0x0100;
inline constexpr std::uint32_t REPORT_CHANGE_COLUMNS = 0x0400;
inline constexpr std::uint32_t REPORT_CHANGE_SIZE = 0x0800;
// Raised by nearly every operation that modifies something; alone it asks for a repaint.
inline constexpr std::uint32_t REPORT_CHANGE_BEGIN = 0x1000;

inline constexpr std::uint32_t REPORT_CHANGE_SCROLL = REPORT_CHANGE_SCROLL_X | REPORT_CHANGE_SCROLL_Y;
inline constexpr std::uint32_t REPORT_CHANGE_ALL = 0xFFFFFFFF;
