#pragma once

#include "ui/report/ZoReportCtrlData.h"

#include <string>
#include <string_view>

// Fills a report control, at any level, from a short text and reads it back as one. In an outline, blanks separate
// siblings and brackets hold children: "A(a1 a2[x]) B". Round brackets stand for a collapsed item, square ones for an
// expanded one.
namespace ReportOutline
{
ZoReportCtrlItem& Add(ZoReportCtrlData& data, const ZoString& text, ZoReportCtrlItem* parent = nullptr);
void Fill(ZoReportCtrlData& data, std::wstring_view outline);
// "Row 0", "Row 1" and so on.
void FillRows(ZoReportCtrlData& data, int count, ZoReportCtrlItem* parent = nullptr);

// The first item with that text; the test is aborted when there is none.
ZoReportCtrlItem& Find(const ZoReportCtrlData& data, const wchar_t* text);

std::wstring Of(const ZoReportCtrlData& data);
// "-" for null.
std::wstring TextOf(const ZoReportCtrlItem* item);
// Separated by blanks.
std::wstring TextsOf(ZoReportItemSpan items);
std::wstring SelectionOf(const ZoReportCtrlData& data);
} // namespace ReportOutline
