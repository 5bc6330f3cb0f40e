#pragma once

#include "tests/support/TestHost.h"
#include "tests/ui/report/ReportFixture.h"
#include "ui/report/ZoColumnReportCtrl.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// A column-level control that notes the calls of its hooks, and whose answers a test can set.
class HookedColumnList : public ZoColumnReportCtrl
{
public:
    std::vector<std::string> calls;
    // Runs after each call is noted, and may delete the control.
    std::function<void(const std::string&)> onCall = [](const std::string&) {};
    std::set<int> unresizable;
    std::set<int> locked;
    int fixedColumn = kNoColumn;
    int fixedWidth = 0;
    int extraWidth = 0;
    int measuredCells = 0;

private:
    void Note(const std::string& call)
    {
        calls.push_back(call);
        const auto handler = onCall;
        handler(call);
    }

    void OnColumnClick(int column) override { Note("click " + std::to_string(column)); }
    void OnColumnRightClick(int column) override { Note("right " + std::to_string(column)); }
    void OnColumnPositionChanged(int column) override { Note("moved " + std::to_string(column)); }
    void OnColumnsChanged() override { Note("changed"); }
    bool CanResizeColumn(int column) const override { return !unresizable.contains(column); }
    bool IsColumnWidthLocked(int column) const override { return locked.contains(column); }
    int GetFixedColumnWidth(int column) const override { return column == fixedColumn ? fixedWidth : 0; }
    int GetColumnExtraWidth(int) const override { return extraWidth; }

    bool FitColumnsCustom(int available) override
    {
        Note("custom " + std::to_string(available));
        return true;
    }

    int MeasureCellWidth(int column, const ZoReportCtrlItem& item, const IZoFont* font) override
    {
        ++measuredCells;
        return ZoColumnReportCtrl::MeasureCellWidth(column, item, font);
    }

    bool SetItemsText(ZoReportItemSpan items, int column, const ZoString& text) override
    {
        ZoColumnReportCtrl::SetItemsText(items, column, text);
        Note("written");
        return true;
    }
};

// A list 400 pixels wide with three rows in the columns Name, Room and Level, each 100 wide.
class ColumnFixture : public ReportFixture<HookedColumnList>
{
protected:
    // Each column that is added moves the indexes of the others up.
    static constexpr int kName = 2;
    static constexpr int kRoom = 1;
    static constexpr int kLevel = 0;
    static constexpr int kCaptionY = 10;

    ColumnFixture()
    {
        List().SetWindowPos({20, 20, 420, 220}, 0);
        for (const wchar_t* name : {L"Name", L"Room", L"Level"})
            List().AddColumn(name);
        AddRow(L"Reading lamp", L"Study", L"40");
        AddRow(L"Ceiling", L"Upstairs living room", L"100");
        AddRow(L"Porch", L"Garden", L"0");
        TestPump::Drain();
    }

    ZoReportCtrlHeader& Header() { return *List().GetHeader(); }
    const ZoReportCtrlHeader::CColumn& Column(int column) { return *Header().GetColumn(column); }
    ZoReportCtrlItem& Row(int position) { return *List().GetItemAtPosition(position); }
    std::vector<std::string> TakeCalls() { return std::exchange(List().calls, {}); }
    void Screenshot(const wchar_t* name) { TestPicture::Of(List()).SaveScreenshot(name); }

    ZoReportCtrlItem& AddRow(const ZoString& name, const ZoString& room, const ZoString& level)
    {
        ZoReportCtrlItem& row = ReportOutline::Add(List(), level);
        row.SetText(name, kName);
        row.SetText(room, kRoom);
        return row;
    }

    void UseFixedWidthFont()
    {
        TestHost::UseFixedWidthFont();
        List().ReloadSkin();
        TestPump::Drain();
    }

    // Both from left to right.
    std::wstring Order()
    {
        std::wstring names;
        for (const auto* column : Header().GetColumns())
            names += (names.empty() ? L"" : L" ") + std::wstring(column->name.View());
        return names;
    }

    std::vector<int> Widths()
    {
        std::vector<int> widths;
        for (const auto* column : Header().GetColumns())
            widths.push_back(column->width);
        return widths;
    }

    void DragInHeader(int fromX, int toX) { TestMouse::Drag(List(), {fromX, kCaptionY}, {toX, kCaptionY}); }
};
