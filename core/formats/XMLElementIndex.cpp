#include "core/formats/XMLElementIndex.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kSparePageSlots = 4;
} // namespace

void XMLElementIndex::Reset(int capacity)
{
    m_pages.RemoveAll();
    m_capacity = 0;
    Grow(capacity);
    m_count = 1;
}

int XMLElementIndex::Add(const XMLElement& element, int parent, int after)
{
    if (m_count == m_capacity)
        Grow(m_capacity + std::max(m_count / 2, 1));

    const int record = m_count++;
    (*this)[record] = element;
    Link(record, parent, after);
    return record;
}

void XMLElementIndex::MoveChildren(int from, int to)
{
    for (int child = std::exchange((*this)[from].firstChild, 0); child != 0;)
    {
        const int next = (*this)[child].next;
        Link(child, to, 0);
        child = next;
    }
}

int XMLElementIndex::GetNextInDocument(int record) const
{
    const int child = (*this)[record].firstChild;
    return child != 0 ? child : GetNextOutside(record);
}

int XMLElementIndex::GetNextOutside(int record) const
{
    while (record != 0 && (*this)[record].next == 0)
        record = (*this)[record].parent;
    return (*this)[record].next;
}

// Never goes more than one page ahead, whatever is asked for.
void XMLElementIndex::Grow(int capacity)
{
    const int currentPage = m_capacity / kPageSize;
    m_capacity = std::min(capacity, (currentPage + 2) * kPageSize);

    const int lastPage = (m_capacity - 1) / kPageSize;
    if (lastPage >= m_pages.GetCapacity())
        m_pages.SetCapacity(2 * lastPage + kSparePageSlots, ZoCapacity::Exact);
    m_pages.SetSize(lastPage + 1);

    for (int page = currentPage; page <= lastPage; ++page)
        m_pages[page].SetSize(std::min(m_capacity - page * kPageSize, kPageSize));
}

void XMLElementIndex::Link(int record, int parent, int after)
{
    XMLElement& element = (*this)[record];
    int& firstChild = (*this)[parent].firstChild;
    element.parent = parent;
    element.isFirstChild = firstChild == 0;
    if (element.isFirstChild)
    {
        firstChild = record;
        element.previous = record;
        element.next = 0;
        return;
    }

    element.previous = after != 0 ? after : (*this)[firstChild].previous;
    element.next = std::exchange((*this)[element.previous].next, record);
    (*this)[element.next != 0 ? element.next : firstChild].previous = record;
}
