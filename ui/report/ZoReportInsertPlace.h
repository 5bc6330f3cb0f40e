#pragma once

class ZoReportCtrlItem;

// Where ZoReportCtrlData::InsertItem puts an item among its siblings: one of the constants below, or After(sibling).
struct ZoReportInsertPlace
{
    enum class Kind
    {
        Last,
        First,
        Sorted,
        After,
    };

    // An item that is not a child of the same parent stands for the last place.
    static constexpr ZoReportInsertPlace After(const ZoReportCtrlItem* item) { return {Kind::After, item}; }

    Kind kind = Kind::Last;
    const ZoReportCtrlItem* sibling = nullptr;
};

inline constexpr ZoReportInsertPlace REPORT_INSERT_LAST{ZoReportInsertPlace::Kind::Last};
inline constexpr ZoReportInsertPlace REPORT_INSERT_FIRST{ZoReportInsertPlace::Kind::First};
// Before the first sibling whose text compares greater.
inline constexpr ZoReportInsertPlace REPORT_INSERT_SORTED{ZoReportInsertPlace::Kind::Sorted};
