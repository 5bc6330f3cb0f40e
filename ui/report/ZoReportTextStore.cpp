/*
 * Writes a cell's text in the form that the storage mode calls for, and reads it back from
 * whichever form the cell holds. Reading does not consult the mode, and a cell or column without a
 * text yields an empty string.
 */
#include "ui/report/ZoReportTextStore.h"

namespace
{
using ColumnMapPtr = std::unique_ptr<ZoReportTextStore::ColumnMap>;

void SetInColumnMap(ZoReportTextStore::Cell& cell, const ZoString& text, int column)
{
    ColumnMapPtr* columns = std::get_if<ColumnMapPtr>(&cell);
    if (!text.IsEmpty())
    {
        if (!columns)
            columns = &cell.emplace<ColumnMapPtr>(std::make_unique<ZoReportTextStore::ColumnMap>());
        (*columns)->SetAt(column, text);
    }
    else if (columns)
    {
        (*columns)->Remove(column);
        // Removing the last text frees the map too, so a cell without texts holds no allocation.
        if ((*columns)->IsEmpty())
            cell = std::monostate();
    }
}
} // namespace

ZoString ZoReportTextStore::Get(const Cell& cell, int column) const
{
    if (const auto* columns = std::get_if<ColumnMapPtr>(&cell))
    {
        const ZoString* text = (*columns)->Lookup(column);
        return text ? *text : ZoString();
    }
    if (column != 0)
        return {};
    if (const auto* text = std::get_if<ZoString>(&cell))
        return *text;
    if (const auto* poolIndex = std::get_if<int>(&cell))
        return m_pool.GetAt(*poolIndex);
    return {};
}

void ZoReportTextStore::Set(Cell& cell, const ZoString& text, int column)
{
    if (m_mode == ReportTextStorage::ColumnMap)
    {
        SetInColumnMap(cell, text, column);
        return;
    }
    // The modes with a single text ignore writes to other columns, which would otherwise overwrite
    // column 0.
    if (column != 0)
        return;

    if (text.IsEmpty())
        cell = std::monostate();
    else if (m_mode == ReportTextStorage::SingleString)
        cell = text;
    else
        cell = m_pool.Add(text);
}
