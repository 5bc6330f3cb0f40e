#pragma once

#include "core/containers/ZoSharedStringArray.h"
#include "core/system/ZoCriticalSection.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"
#include "ui/report/suggest/ZoSuggestionReportCtrl.h"
#include "ui/report/suggest/ZoSuggestionWnd.h"

#include <algorithm>
#include <atomic>
#include <string>

// An edit control that offers its choices as suggestions. The choices are read on the searches' threads, so they are
// handed out under a lock; a delay makes every fetch slow.
class ChoiceEdit : public ZoEditCtrl
{
public:
    ChoiceEdit() { Options().suggestions = true; }
    ~ChoiceEdit() override
    {
        if (m_runningWhenDeleted)
            *m_runningWhenDeleted = *m_running;
    }

    void SetChoices(const ZoStringArray& choices)
    {
        const ZoAutoLock lock(m_lock);
        m_choices = ZoSharedStringArray(choices);
    }
    void SetSeparators(const ZoString& separators) { m_separators = separators; }
    void SetFetchDelay(int milliseconds) { m_fetchDelayMs = milliseconds; }
    // Counts the fetches that are running now, and notes how many still ran when the control was deleted.
    void CountFetchesIn(std::atomic<int>* running, int* runningWhenDeleted)
    {
        m_running = running;
        m_runningWhenDeleted = runningWhenDeleted;
    }

    ZoSharedStringArray GetTypeAheadChoices() override
    {
        if (m_running)
            ++*m_running;
        ::Sleep(m_fetchDelayMs);
        ZoSharedStringArray choices;
        {
            const ZoAutoLock lock(m_lock);
            choices = m_choices;
        }
        if (m_running)
            --*m_running;
        return choices;
    }
    ZoString GetInputSeparators() const override { return m_separators; }

private:
    ZoCriticalSection m_lock;
    ZoSharedStringArray m_choices;
    ZoString m_separators;
    int m_fetchDelayMs = 0;
    std::atomic<int>* m_running = nullptr;
    int* m_runningWhenDeleted = nullptr;
};

class SuggestionFixture : public WindowFixture
{
protected:
    static constexpr ZoRect kFieldRect{20, 20, 220, 44};
    static constexpr ZoRect kOtherRect{20, 300, 220, 324};

    ChoiceEdit& AddChoiceEdit(const ZoStringArray& choices, const ZoRect& rect = kFieldRect)
    {
        ChoiceEdit& edit = AddControl<ChoiceEdit>(rect);
        edit.SetChoices(choices);
        Record(edit, {ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_SUGGESTION, ZO_NOTIFY_CANCEL});
        edit.SetFocus();
        TestPump::Drain();
        return edit;
    }

    static ZoSuggestionWnd* PopupOf(const ZoEditCtrl& edit)
    {
        return edit.GetSuggestion() ? edit.GetSuggestion()->GetPopup() : nullptr;
    }

    static ZoSuggestionReportCtrl& ListOf(const ZoEditCtrl& edit) { return *PopupOf(edit)->GetList(); }

    // Read under the category's lock, as the popup reads it, since the worker sets it.
    static bool IsSearchOver(ZoSuggestionCategory& category)
    {
        const ZoAutoLock lock(category.GetLock());
        return category.IsFinished();
    }

    // Waits until the searches are over and the popup shows their results. The fill that the end of a search asks
    // for comes a little later; until then the list may hold what an earlier fill put there.
    [[nodiscard]] static bool WaitForPopup(const ZoEditCtrl& edit)
    {
        const bool over = TestPump::Until([&] {
            return PopupOf(edit) &&
                   std::ranges::all_of(edit.GetSuggestion()->GetCategories(),
                                       [](ZoSuggestionCategory* category) { return IsSearchOver(*category); });
        });
        TestPump::For(2 * ZoSuggestionWnd::kRefillDelayMs);
        return over && PopupOf(edit) && PopupOf(edit)->IsVisible();
    }
};
