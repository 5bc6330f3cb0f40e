/*
 * Answers a search text from the cache, from the knowledge that a shorter text found nothing, or
 * by a search on the worker thread. The worker fills the pending array without a lock; Run then
 * publishes it under the lock as the current results, caches it and posts a message that makes the
 * popup refill. The search text, its words and the flags are read by the worker unlocked, so they
 * may change only after Stop has returned.
 */
#include "ui/report/suggest/ZoSuggestionCategory.h"

#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "core/host/api/IZoBusyIndicator.h"
#include "core/host/api/IZoStringTools.h"
#include "core/text/ZoStringGlobals.h"
#include "ui/report/suggest/ZoSuggestion.h"
#include "ui/report/suggest/ZoSuggestionWnd.h"
#include "ui/report/suggest/ZoSuppressSuggestions.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <memory>

namespace
{
constexpr int kBusyDelayMs = 50;
// Shorter texts are too vague for their lack of results to say anything about longer ones.
constexpr int kMinShortcutLength = 2;
constexpr float kWholeWordFactor = 2.0F;
constexpr float kAtStartFactor = 1.5F;
} // namespace

ZoSuggestionCategory::ZoSuggestionCategory(ZoSuggestion* owner, const ZoString& name)
    : m_owner(owner), m_name(name), m_current(ZoSuggestionResultArrayPtr::Make()),
      m_pending(ZoSuggestionResultArrayPtr::Make())
{
}

ZoSuggestionCategory::~ZoSuggestionCategory()
{
    Stop(kNoTimeLimit);
}

bool ZoSuggestionCategory::Stop(int timeoutMs)
{
    const bool result = ZoThread::Stop(timeoutMs);
    // The array is reused by the next search, so both its results and its truncation mark must go.
    m_pending->RemoveAll();
    m_pending->SetTruncated(false);
    return result;
}

void ZoSuggestionCategory::SetSearchText(const ZoString& text)
{
    // Must come first: it compares the new text with the previous text, its first-letter mode and
    // its finished state, all of which are overwritten below.
    m_extendsFinishedText = ExtendsFinishedText(text);
    Stop(kNoTimeLimit);
    {
        const ZoAutoLock lock(m_lock);
        m_finished = false;
    }

    m_searchText = text;
    SetWords(text);
    m_stringTools = GetHostStringTools();
    m_searchFlags = (m_stringTools ? m_stringTools->GetSearchFlags(/*ignoreCase=*/true) : 0) | ZoFindFlags::kSuggestion;

    if (text.IsEmpty() && !WantsEmptyText())
    {
        const ZoAutoLock lock(m_lock);
        m_current = ZoSuggestionResultArrayPtr::Make();
        m_finished = true;
        return;
    }
    // A hit starts no worker and posts no message; the controller's fill right after this call
    // shows it. UseCache governs only this lookup, since Publish stores results either way.
    if (UseCache())
    {
        const ZoAutoLock lock(m_lock);
        if (const ZoSuggestionResultArrayPtr* cached = m_cache.Lookup(text))
        {
            m_current = *cached;
            m_finished = true;
            return;
        }
    }
    // If "abx" finished without results, "abxy" gets the same empty array without a search, and is
    // cached too.
    if (UsePrefixShortcut() && m_extendsFinishedText && m_current->IsEmpty())
    {
        const ZoAutoLock lock(m_lock);
        Publish(m_current.Get());
        return;
    }

    OnBeforeSearch();
    Start(THREAD_PRIORITY_BELOW_NORMAL, /*restartIfRunning=*/true);
}

// Whether the finished results of the previous text answer the new one too. A search for a single letter matches
// only first letters, which says nothing about a longer text.
bool ZoSuggestionCategory::ExtendsFinishedText(const ZoString& text)
{
    const ZoAutoLock lock(m_lock);
    return m_finished && UsePrefixShortcut() && m_firstLetter == 0 && m_searchText.GetLength() >= kMinShortcutLength &&
           text.StartsWith(m_searchText) && m_current && !m_current->IsTruncated();
}

void ZoSuggestionCategory::SetWords(const ZoString& text)
{
    // A lone letter switches to first-letter matching: "S" is kept as 's' and matches "Sales" but
    // not "Costs".
    m_searchWords.Split(text, L" ");
    const bool singleLetter = m_searchWords.GetCount() == 1 && m_searchWords[0].GetLength() == 1;
    m_firstLetter = singleLetter ? ZoStringGlobals::ToLower(m_searchWords[0][0]) : 0;
}

void ZoSuggestionCategory::Publish(ZoSuggestionResultArray* results)
{
    // The caller must hold m_lock. The current results and the cache entry share one array, so it
    // must not be changed afterwards.
    m_current.Assign(results);
    m_cache.SetAt(m_searchText, std::make_unique<ZoSuggestionResultArrayPtr>(results));
    m_finished = true;
}

bool ZoSuggestionCategory::Run()
{
    const bool ok = Search();
    {
        const ZoAutoLock lock(m_lock);
        // Checked again under the lock, as a stop may arrive after Search has succeeded.
        if (ok && !IsStopRequested())
        {
            Publish(m_pending.Get());
            // The published array is now shared; without a fresh one, the next Stop would empty
            // the results on display and in the cache.
            m_pending = ZoSuggestionResultArrayPtr::Make();
        }
    }
    PostToMainThread(static_cast<std::int64_t>(ok));
    return true;
}

bool ZoSuggestionCategory::OnMainThreadMessage(int message, std::int64_t /*param*/)
{
    if (message == kPostedMessage && m_owner)
    {
        // After a Hide there is no popup, and a message still under way is dropped.
        if (ZoSuggestionWnd* popup = m_owner->GetPopup())
            popup->SetTimer(SUGGESTION_TIMER_REFILL, ZoSuggestionWnd::kRefillDelayMs);
    }
    return true;
}

bool ZoSuggestionCategory::Activate(ZoSuggestionResult* result)
{
    // Applying the result may delete this category: nothing below touches it afterwards.
    const ZoSuppressSuggestions suppress;
    // Hiding destroys the list and its results, so the caller must pass a result that the list
    // does not own. Suppression is already on, so a text change made by OnActivate cannot bring
    // the popup back.
    if (m_owner && HideOnActivate(result))
        m_owner->Hide();
    const ZoBoundaryPtr<IZoBusyIndicator> busy(
        GetHostDialogs().CreateBusyIndicator(ZoTranslate(L"Loading...").c_str(), kBusyDelayMs));
    return OnActivate(result);
}

void ZoSuggestionCategory::ClearCache()
{
    // The worker adds to the cache in Publish, hence the lock. The current results stay as they
    // are.
    const ZoAutoLock lock(m_lock);
    m_cache.RemoveAll();
}

ZoSuggestionTitle ZoSuggestionCategory::GetTitle(ZoSearchProgress progress, int resultCount)
{
    ZoSuggestionTitle title{.text = GetName()};
    if (progress == ZoSearchProgress::Searching)
        title.text += GetSearchingSuffix();
    else if (resultCount == 0)
        title.text += L" (no results)";
    return title;
}

float ZoSuggestionCategory::GetMatchScore(const wchar_t* candidate) const
{
    // The order matters: an empty candidate never matches, not even an empty search text, which
    // gives every other candidate 1.
    if (!candidate || (*candidate == L'\0'))
        return 0.0F;
    if (m_firstLetter != 0)
        return ZoStringGlobals::ToLower(candidate[0]) == m_firstLetter ? 1.0F : 0.0F;
    if (m_searchText.IsEmpty())
        return 1.0F;
    return m_stringTools ? ScoreWords(candidate) : 0.0F;
}

// Every word must occur. The earlier the first one does, and the more of the candidate the text covers, the better;
// whole words count double, and a match at the very start half as much again.
float ZoSuggestionCategory::ScoreWords(const wchar_t* candidate) const
{
    int first = INT_MAX;
    for (const ZoString& word : m_searchWords)
    {
        const int position = m_stringTools->Find(candidate, word.c_str(), m_searchFlags);
        if (position < 0)
            return 0.0F;
        first = std::min(first, position);
    }

    const auto candidateLength = static_cast<float>(std::max<std::size_t>(std::wcslen(candidate), 1));
    const auto textLength = static_cast<float>(std::max(m_searchText.GetLength(), 1));
    // For "sales", "Net sales" has its match at 4 of 9 characters: (1 - 4/9) * 5/9 is about 0.31,
    // doubled to 0.62 as a whole word. "Sales tax" gets 5/9, doubled and then times 1.5, about
    // 1.67.
    float score = (1.0F - static_cast<float>(first) / candidateLength) * (textLength / candidateLength);
    for (const ZoString& word : m_searchWords)
    {
        if (m_stringTools->Find(candidate, word.c_str(), m_searchFlags | ZoFindFlags::kWholeWords) >= 0)
            score *= kWholeWordFactor;
    }
    if (first == 0)
        score *= kAtStartFactor;
    return score;
}
