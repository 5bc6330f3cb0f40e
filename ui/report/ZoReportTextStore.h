#pragma once

#include "core/containers/ZoMap.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"

#include <memory>
#include <variant>

// How the items of one report control keep their cell texts. The last two hold column 0 only, and save memory.
enum class ReportTextStorage
{
    ColumnMap,
    SingleString,
    // Texts are only ever added to the pool; they are released when all items are removed.
    SharedPool,
};

// Reads and writes the cell texts of a report control's items. Each item owns a Cell; the control owns the store, and
// with it the shared pool.
class ZoReportTextStore
{
public:
    using ColumnMap = ZoMap<int, ZoString>;
    // No text, or the form of the storage mode: the texts by column, the one text, or its index in the pool.
    using Cell = std::variant<std::monostate, std::unique_ptr<ColumnMap>, ZoString, int>;

    explicit ZoReportTextStore(ReportTextStorage mode) : m_mode(mode) {}

    [[nodiscard]] ZoString Get(const Cell& cell, int column) const;
    // An empty text releases the one that was stored.
    void Set(Cell& cell, const ZoString& text, int column);
    // For when no cell is left.
    void ClearPool() { m_pool.RemoveAll(); }

private:
    ReportTextStorage m_mode;
    ZoStringArray m_pool;
};
