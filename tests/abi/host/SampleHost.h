#pragma once

#include "plugin/api/IGallerionHost.h"

class SampleList;

// The sample host as its plug-in sees it: it makes the plug-in's lists, and ends each when the plug-in destroys it.
class SampleHost final : public IGallerionHost
{
public:
    SampleHost() = default;
    SampleHost(const SampleHost&) = delete;
    SampleHost& operator=(const SampleHost&) = delete;
    ~SampleHost();

    // The list that the plug-in asked for last, while it lives.
    SampleList* GetList() const { return m_listCount ? m_lists[m_listCount - 1] : nullptr; }
    int GetListsMade() const { return m_listsMade; }
    int GetListsEnded() const { return m_listsEnded; }

    // Called by the list when the plug-in destroys it.
    void EndList(SampleList& list);

    // IGallerionHost
    IGallerionScreenObjectList* CreateScreenObjectList(int reserved) override;

private:
    // Lists that the plug-in holds at once; it gets null beyond them.
    static constexpr int kMaxLists = 4;

    SampleList* m_lists[kMaxLists] = {};
    int m_listCount = 0;
    int m_listsMade = 0;
    int m_listsEnded = 0;
};
