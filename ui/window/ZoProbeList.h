#pragma once

#include "core/system/ZoCriticalSection.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

// The probes that wait for one object's deletion. They are not owned.
// The lock is lent for each change, because one process-wide lock serves all lists of a kind.
template <class Probe>
class ZoProbeList
{
public:
    void Add(Probe* probe, ZoCriticalSection& lock)
    {
        const ZoAutoLock guard(lock);
        m_probes.push_back(probe);
    }

    // Searches from the end: most probes live on the stack, above the long-lived ones of a window's children.
    void Remove(Probe* probe, ZoCriticalSection& lock)
    {
        const ZoAutoLock guard(lock);
        const auto found = std::find(m_probes.rbegin(), m_probes.rend(), probe);
        if (found != m_probes.rend())
            m_probes.erase(std::prev(found.base()));
    }

    // Runs without the lock, in order of registration. A probe that is added on the way is told too.
    template <class Notify>
    void NotifyAll(Notify notify)
    {
        for (std::size_t i = 0; i < m_probes.size(); ++i)
            notify(*m_probes[i]);
        m_probes.clear();
    }

private:
    std::vector<Probe*> m_probes;
};
