#pragma once

#include "ui/edit/model/ZoEditCtrlSelection.h"
#include "ui/edit/model/ZoEditCtrlSnapshot.h"

#include <deque>

// The whole content of an edit control, and its selection, after one change. States share the parts of the content
// that they have in common.
struct ZoEditCtrlState
{
    ZoEditCtrlSnapshot content;
    ZoEditCtrlSelection selection;
};

// The states that an edit control's text went through, oldest first, with a mark on the one that it shows. It is a
// member of the model and owns the states.
class ZoEditCtrlUndoHistory
{
public:
    static constexpr int kDefaultLimit = 1000;

    // A negative limit is none.
    explicit ZoEditCtrlUndoHistory(int limit = kDefaultLimit) : m_limit(limit) {}

    // Makes the state the current one, in place of all that could be redone. Ignored while a state is being restored.
    void AddUndoState(ZoEditCtrlState state);

    // The oldest state cannot be undone: nothing was recorded before it.
    [[nodiscard]] bool CanUndo() const { return m_current > 0; }
    [[nodiscard]] bool CanRedo() const { return m_current + 1 < GetCount(); }

    // These move the mark and answer the state to restore. They require CanUndo and CanRedo.
    const ZoEditCtrlState& StepBack();
    const ZoEditCtrlState& StepForward();

    [[nodiscard]] bool IsRestoring() const { return m_restoring; }
    void SetRestoring(bool restoring) { m_restoring = restoring; }

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_states.size()); }

    // Whether the limit has cost any states.
    [[nodiscard]] bool IsTrimmed() const { return m_trimmed; }

private:
    std::deque<ZoEditCtrlState> m_states;
    int m_current = -1;
    int m_limit;
    bool m_restoring = false;
    bool m_trimmed = false;
};
