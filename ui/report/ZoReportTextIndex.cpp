/*
 * Indexes a parent's children by text lazily: a look-up tries the map first, then reads further
 * siblings until one matches.
 */
#include "ui/report/ZoReportTextIndex.h"

#include "ui/report/ZoReportCtrlItem.h"

#include <utility>

ZoReportCtrlItem* ZoReportTextIndex::Find(const ZoReportCtrlItem& parent, const ZoString& text)
{
    Children& children = m_parents.try_emplace(&parent, Children{parent.GetFirstChild()}).first->second;
    if (const auto known = children.byText.find(std::wstring(text.View())); known != children.byText.end())
        return known->second;

    while (children.firstUnread)
    {
        ZoReportCtrlItem* child = std::exchange(children.firstUnread, children.firstUnread->GetNextSibling());
        const ZoString childText = child->GetText();
        // Among children with equal texts the first one stays in the map, since try_emplace does
        // not replace an entry.
        children.byText.try_emplace(std::wstring(childText.View()), child);
        if (childText == text)
            return child;
    }
    return nullptr;
}
