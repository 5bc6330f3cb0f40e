#include "tests/ui/report/ReportOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace
{
std::wstring DescribeChildren(const ZoReportCtrlItem& parent)
{
    std::wstring outline;
    for (const ZoReportCtrlItem* item = parent.GetFirstChild(); item; item = item->GetNextSibling())
    {
        outline += (item->GetPrevSibling() ? L" " : L"") + ReportOutline::TextOf(item);
        if (item->HasChildren())
            outline +=
                item->IsExpanded() ? L"[" + DescribeChildren(*item) + L"]" : L"(" + DescribeChildren(*item) + L")";
    }
    return outline;
}
} // namespace

ZoReportCtrlItem& ReportOutline::Add(ZoReportCtrlData& data, const ZoString& text, ZoReportCtrlItem* parent)
{
    std::unique_ptr<ZoReportCtrlItem> item = data.CreateItem();
    item->SetText(text);
    return *data.InsertItem(std::move(item), parent);
}

void ReportOutline::Fill(ZoReportCtrlData& data, std::wstring_view outline)
{
    ZoReportCtrlItem* parent = &data.GetRoot();
    while (!outline.empty())
    {
        const std::wstring text(outline.substr(0, outline.find_first_of(L" ()[]")));
        const wchar_t first = outline.front();
        if (!text.empty())
        {
            Add(data, text.c_str(), parent);
        }
        else if (first == L'(' || first == L'[')
        {
            parent = parent->GetLastChild();
            parent->SetFlag(REPORT_ITEM_EXPANDED, first == L'[');
        }
        else if (first != L' ')
        {
            parent = parent->GetParent();
        }
        outline.remove_prefix(std::max<std::size_t>(text.size(), 1));
    }
}

void ReportOutline::FillRows(ZoReportCtrlData& data, int count, ZoReportCtrlItem* parent)
{
    for (int row = 0; row < count; ++row)
        Add(data, ZoString::Format(L"Row %d", row), parent);
}

ZoReportCtrlItem& ReportOutline::Find(const ZoReportCtrlData& data, const wchar_t* text)
{
    for (ZoReportCtrlItem& item : data.GetItems(ReportWalk::WholeTree))
    {
        if (item.GetText() == text)
            return item;
    }
    throw std::out_of_range("No item " + testing::PrintToString(text));
}

std::wstring ReportOutline::Of(const ZoReportCtrlData& data)
{
    return DescribeChildren(data.GetRoot());
}

std::wstring ReportOutline::TextOf(const ZoReportCtrlItem* item)
{
    return item ? item->GetText().c_str() : L"-";
}

std::wstring ReportOutline::TextsOf(ZoReportItemSpan items)
{
    std::wstring texts;
    for (const ZoReportCtrlItem* item : items)
        texts += (texts.empty() ? L"" : L" ") + TextOf(item);
    return texts;
}

std::wstring ReportOutline::SelectionOf(const ZoReportCtrlData& data)
{
    return TextsOf(data.GetSelectedItems());
}
