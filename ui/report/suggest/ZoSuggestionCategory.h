#pragma once

#include "core/containers/ZoOwnedPtrMap.h"
#include "core/containers/ZoStringArray.h"
#include "core/system/ZoCriticalSection.h"
#include "core/system/ZoThread.h"
#include "core/text/ZoString.h"
#include "ui/report/suggest/CReferenceCountedObjectSmartPtr.h"
#include "ui/report/suggest/ZoSuggestionResultArray.h"

#include <cstdint>

class IZoStringTools;
class ZoSuggestion;

using ZoSuggestionResultArrayPtr = CReferenceCountedObjectSmartPtr<ZoSuggestionResultArray>;

// Whether a category's search still runs when its rows are shown.
enum class ZoSearchProgress
{
    Searching,
    Finished
};

// The header row of a category's results.
struct ZoSuggestionTitle
{
    ZoString text;
    bool italic = false;
};

// One source of suggestions. It searches on a worker thread of its own while the user types, remembers the results of
// earlier texts, and hands the results to the popup on the interface thread. A concrete category supplies the search
// and what choosing a result does; it stops the thread in its own destructor, since the search is its own.
// The controller owns its categories.
class ZoSuggestionCategory : public ZoThread
{
public:
    // A search yields no more than this.
    static constexpr int kMaxResults = 100;

    ZoSuggestionCategory(ZoSuggestion* owner, const ZoString& name);
    ~ZoSuggestionCategory() override;

    // ZoThread. A stop also discards what the stopped search had found.
    bool Stop(int timeoutMs = kDefaultTimeout) override;

    // Stops the search that runs, and answers the text from the cache, at once or on the worker thread.
    virtual void SetSearchText(const ZoString& text);
    // Applies a result, which stays the caller's.
    virtual bool Activate(ZoSuggestionResult* result);
    virtual void ClearCache();
    // Called after the controller has stopped all its categories.
    virtual bool OnStop() { return true; }
    [[nodiscard]] virtual ZoString GetName() const { return m_name; }
    // The header of the category's rows.
    virtual ZoSuggestionTitle GetTitle(ZoSearchProgress progress, int resultCount);
    // Whether the header is shown without results.
    virtual bool ShowWhenEmpty() { return false; }
    virtual bool WantsEmptyText() { return false; }
    // Appended to the title while searching.
    virtual ZoString GetSearchingSuffix() { return {}; }
    // Shown and searched alone.
    virtual bool IsExclusive() { return false; }
    virtual bool HideOnActivate(ZoSuggestionResult* /*result*/) { return true; }
    virtual bool UseCache() { return true; }
    // A text that extends a finished one without results has none either.
    virtual bool UsePrefixShortcut() { return true; }
    // The list shows the three best results and a row that holds them all.
    virtual bool ShowTopResults() { return true; }

    // How well a candidate matches the search text: 0 for no match, higher for a better one.
    float GetMatchScore(const wchar_t* candidate) const;

    // What the popup shows. Hold the lock while reading both.
    ZoCriticalSection& GetLock() { return m_lock; }
    [[nodiscard]] const ZoSuggestionResultArrayPtr& GetCurrent() const { return m_current; }
    [[nodiscard]] bool IsFinished() const { return m_finished; }
    [[nodiscard]] const ZoString& GetSearchText() const { return m_searchText; }
    [[nodiscard]] ZoSuggestion* GetOwner() const { return m_owner; }

protected:
    // The search, on the worker thread: it fills the pending array, and answers false when it was stopped, so that
    // its results are discarded.
    virtual bool Search() = 0;
    // Called just before the worker starts.
    virtual bool OnBeforeSearch() { return true; }
    // Applies the chosen result, on the interface thread.
    virtual bool OnActivate(ZoSuggestionResult* result) = 0;

    // The array that Search fills. Nothing else touches it while the worker runs.
    ZoSuggestionResultArray& GetPending() { return *m_pending; }

    // ZoThread
    bool Run() override;
    bool OnMainThreadMessage(int message, std::int64_t param) override;

private:
    bool ExtendsFinishedText(const ZoString& text);
    void SetWords(const ZoString& text);
    // Makes the array the current results for the search text, and remembers them under it.
    void Publish(ZoSuggestionResultArray* results);
    float ScoreWords(const wchar_t* candidate) const;

    ZoCriticalSection m_lock;
    ZoSuggestion* m_owner;
    ZoString m_name;
    ZoString m_searchText;
    ZoStringArray m_searchWords;
    wchar_t m_firstLetter = 0;
    IZoStringTools* m_stringTools = nullptr;
    std::uint32_t m_searchFlags = 0;
    ZoSuggestionResultArrayPtr m_current;
    ZoSuggestionResultArrayPtr m_pending;
    // Keys compare exactly: a text in other letter case is searched anew.
    ZoStringToOwnedPtrMap<ZoSuggestionResultArrayPtr, ZoKeyCase::Exact> m_cache;
    bool m_finished = false;
    bool m_extendsFinishedText = false;
};
