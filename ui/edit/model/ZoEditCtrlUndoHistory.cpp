#include "ui/edit/model/ZoEditCtrlUndoHistory.h"

#include <cassert>

void ZoEditCtrlUndoHistory::AddUndoState(ZoEditCtrlState state)
{
    if (m_restoring)
        return;

    m_states.erase(m_states.begin() + (m_current + 1), m_states.end());
    m_states.push_back(std::move(state));
    while (m_limit >= 0 && GetCount() > m_limit)
    {
        m_states.pop_front();
        m_trimmed = true;
    }
    m_current = GetCount() - 1;
}

const ZoEditCtrlState& ZoEditCtrlUndoHistory::StepBack()
{
    assert(CanUndo());
    return m_states[--m_current];
}

const ZoEditCtrlState& ZoEditCtrlUndoHistory::StepForward()
{
    assert(CanRedo());
    return m_states[++m_current];
}
