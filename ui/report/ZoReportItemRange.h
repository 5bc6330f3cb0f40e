#pragma once

#include "ui/report/ZoReportCtrlItem.h"

#include <cstddef>
#include <iterator>

// The items below one item, parents before their children, for a range-based loop. The loop must not remove items, so
// it is not for one that calls a hook or notifies the owner.
class ZoReportItemRange
{
public:
    class Iterator
    {
    public:
        using value_type = ZoReportCtrlItem;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(ZoReportCtrlItem* item, ReportWalk walk) : m_item(item), m_walk(walk) {}

        ZoReportCtrlItem& operator*() const { return *m_item; }
        bool operator==(const Iterator& other) const { return m_item == other.m_item; }

        Iterator& operator++()
        {
            m_item = m_item->GetNextInWalk(m_walk);
            return *this;
        }

        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        ZoReportCtrlItem* m_item = nullptr;
        ReportWalk m_walk = ReportWalk::Expanded;
    };

    ZoReportItemRange(const ZoReportCtrlItem& top, ReportWalk walk)
        : m_begin(top.GetNextInWalk(walk), walk), m_end(top.GetNextAfterSubtree(), walk)
    {
    }

    [[nodiscard]] Iterator begin() const { return m_begin; }
    [[nodiscard]] Iterator end() const { return m_end; }

private:
    Iterator m_begin;
    Iterator m_end;
};
