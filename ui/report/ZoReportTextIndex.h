#pragma once

#include "core/text/ZoString.h"

#include <string>
#include <unordered_map>

class ZoReportCtrlItem;

// Finds children by their exact text without scanning their siblings again and again. The data model keeps one for the
// length of an operation that follows many paths, and tells it of every change meanwhile.
class ZoReportTextIndex
{
public:
    // The first child of `parent` with the text in column 0.
    ZoReportCtrlItem* Find(const ZoReportCtrlItem& parent, const ZoString& text);

    // For when the children of `parent`, or their texts, have changed.
    void Forget(const ZoReportCtrlItem* parent) { m_parents.erase(parent); }
    void ForgetAll() { m_parents.clear(); }

private:
    // The children are read only as far as the look-ups have needed.
    struct Children
    {
        ZoReportCtrlItem* firstUnread = nullptr;
        std::unordered_map<std::wstring, ZoReportCtrlItem*> byText = {};
    };

    std::unordered_map<const ZoReportCtrlItem*, Children> m_parents;
};
