/*
 * Runs one round of suggestions per text: Update ends the previous searches, hands the text to the
 * categories and fills the popup with whatever they can answer at once. Results that arrive later
 * are shown by further calls of FillAndPositionWindow, which also records the area and cursor
 * position that CheckAutoHide judges by. Hide ends the round by clearing the caches and destroying
 * the popup, while the categories stay for the next text. Searches are stopped before their caches
 * or categories are touched, so no worker runs on data that is going away.
 */
#include "ui/report/suggest/ZoSuggestion.h"

#include "core/host/HostServices.h"
#include "core/host/ZoScopedTimingLog.h"
#include "core/system/ZoScopedValue.h"
#include "core/system/ZoThread.h"
#include "ui/report/suggest/ZoSuggestionCategory.h"
#include "ui/report/suggest/ZoSuggestionWnd.h"
#include "ui/report/suggest/ZoSuppressSuggestions.h"
#include "ui/window/ZoMonitor.h"
#include "ui/window/ZoSkinCreationGuard.h"
#include "ui/window/ZoWndMessages.h"
#include "ui/window/ZoWndQueries.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr DWORD kPopupExStyle = WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_NOPARENTNOTIFY;
constexpr DWORD kPopupStyle = WS_POPUP | WS_CLIPCHILDREN;
constexpr int kHeightPadding = 16;
constexpr int kMinHeight = 16;
constexpr int kMaxHeight = 320;
constexpr int kExtraWidth = 200;
constexpr int kMaxHeightPercent = 50;
} // namespace

ZoSuggestion::ZoSuggestion() = default;

ZoSuggestion::~ZoSuggestion()
{
    StopCategories(StopMode::DeleteCategories);
    if (const std::unique_ptr<ZoSuggestionWnd> popup = std::move(m_popup))
        popup->Destroy();
}

void ZoSuggestion::CreateCategories()
{
    m_categories.RemoveAll();
}

ZoRect ZoSuggestion::GetAnchorRect()
{
    return ZoGetWindowRect(m_anchor);
}

void ZoSuggestion::AddCategory(std::unique_ptr<ZoSuggestionCategory> category)
{
    m_categories.Add(std::move(category));
}

bool ZoSuggestion::Update(const ZoString& text, const ZoWndPtr& anchor)
{
    // Made here and not in the constructor, where a virtual call would not reach the override of a
    // derived class. The flag is cleared first, so this happens once.
    if (std::exchange(m_categoriesPending, false))
        CreateCategories();
    // While the popup is taken down, the focus that it hands back to the anchor must not bring it up again.
    if (ZoSuppressSuggestions::IsActive() || m_hiding)
    {
        Hide();
        return true;
    }

    StopAll();
    const bool anyWantsEmpty =
        std::ranges::any_of(m_categories, [](ZoSuggestionCategory* category) { return category->WantsEmptyText(); });
    // One category that wants empty text is enough to go on; the others answer an empty text with
    // an empty result in SetSearchText.
    if (!WantsText(text) || m_categories.IsEmpty() || (text.IsEmpty() && !anyWantsEmpty))
    {
        Hide();
        return true;
    }
    // The popup must exist before a search starts, because a category that finishes sets its
    // refill timer on it. If creation fails, m_popup stays null and the next Update tries again.
    if (!m_popup && !CreatePopup())
        return true;

    m_text = text;
    m_anchor = anchor;
    if (const int exclusive = GetExclusiveCategory(); exclusive != -1)
    {
        m_categories[exclusive]->SetSearchText(m_text);
    }
    else
    {
        for (int index = 0; index < m_categories.GetCount(); ++index)
            m_categories[index]->SetSearchText(m_text);
    }
    FillAndPositionWindow();
    return true;
}

// Made hidden; the first fill that finds something shows it.
bool ZoSuggestion::CreatePopup()
{
    const ZoSkinCreationGuard plainWindow;
    auto popup = std::make_unique<ZoSuggestionWnd>(this);
    if (!popup->Create(kPopupExStyle, kPopupWindowClass, L"", kPopupStyle, {}, nullptr))
        return false;
    m_popup = std::move(popup);
    return true;
}

void ZoSuggestion::FillAndPositionWindow()
{
    const ZoScopedTimingLog log(L"ZoSuggestion::FillAndPositionWindow");
    ZoSuggestionReportCtrl* list = m_popup ? m_popup->GetList() : nullptr;
    if (!list)
        return;

    // Only the window is hidden here. The popup object stays, so that a search which finishes
    // later can still fill and show it.
    if (!m_popup->FillList())
    {
        m_popup->Hide();
        return;
    }

    // With scaling at 100%, an ideal height of 100 gives 116, one of 500 is cut from 516 to 320,
    // and an empty list still gets 16.
    const int height =
        std::max(std::min(static_cast<int>(list->GetIdealSize().cy) + kHeightPadding, ZoScale(kMaxHeight)), kMinHeight);
    const ZoRect anchor = GetAnchorRect();
    ZoMonitor monitors;
    const ZoRect rect = monitors.FitPopupRect(anchor, anchor.Width() + ZoScale(kExtraWidth), height, kMaxHeightPercent);
    m_popup->SetWindowPos(rect, SWP_NOACTIVATE | SWP_SHOWWINDOW);

    m_hideArea = anchor.Union(rect).Inflated(kHideMargin, kHideMargin);
    m_fillCursor = ZoGetCursorClientPos();
}

void ZoSuggestion::Hide()
{
    // Destroying the popup moves the focus, which can lead back here through Update or
    // CheckAutoHide; the nested call must not start a second teardown.
    if (m_hiding)
        return;
    const ZoScopedValue hiding(m_hiding, true);
    StopCategories(StopMode::ClearCaches);
    // Moved out before it is destroyed, so that GetPopup already answers null to code that runs
    // during the destruction.
    if (const std::unique_ptr<ZoSuggestionWnd> popup = std::move(m_popup))
        popup->Destroy();
    m_hideArea = {};
    m_fillCursor = {};
}

void ZoSuggestion::StopAll()
{
    // Blocks the calling thread until each worker has ended. Three searches that need 50 ms each
    // to notice the request cost about 50 ms together, not 150.
    const ZoScopedTimingLog log(L"ZoSuggestion::StopCategories");
    for (int index = 0; index < m_categories.GetCount(); ++index)
        m_categories[index]->SetStopFlag(true);
    for (int index = 0; index < m_categories.GetCount(); ++index)
        m_categories[index]->Stop(ZoThread::kNoTimeLimit);
}

void ZoSuggestion::StopCategories(StopMode mode)
{
    StopAll();
    for (int index = 0; mode != StopMode::KeepCaches && index < m_categories.GetCount(); ++index)
        m_categories[index]->ClearCache();
    // OnStop comes after the caches are cleared and before the categories are deleted, so an
    // override still finds its object and its siblings alive.
    for (int index = 0; index < m_categories.GetCount(); ++index)
        m_categories[index]->OnStop();
    if (mode == StopMode::DeleteCategories)
        m_categories.RemoveAll();
}

int ZoSuggestion::GetExclusiveCategory() const
{
    for (int index = 0; index < m_categories.GetCount(); ++index)
    {
        if (m_categories[index]->IsExclusive())
            return index;
    }
    return -1;
}

bool ZoSuggestion::IsPopupVisible() const
{
    return m_popup && (m_popup->GetList() != nullptr) && m_popup->IsWindow() && m_popup->IsVisible();
}

ZoReportCtrlItem* ZoSuggestion::GetSelectedRow() const
{
    const ZoSuggestionReportCtrl* list = m_popup ? m_popup->GetList() : nullptr;
    return list ? list->GetFirstSelectedItem(ReportWalk::Expanded) : nullptr;
}

bool ZoSuggestion::CheckAutoHide()
{
    if (!m_popup || ZoSuppressSuggestions::IsActive())
        return false;

    const ZoPoint cursor = ZoGetCursorClientPos();
    const bool anchorFocused = m_anchor && m_anchor->HasFocus(/*includeDescendants=*/false, /*includeWindowless=*/true);
    // Without the focus in the anchor itself, a cursor that has left hides the popup even if the
    // popup holds the focus.
    if (!anchorFocused && IsCursorAway(cursor))
    {
        Hide();
        return true;
    }

    // The cursor is still near, so focus decides: the popup stays while it, the anchor or a child
    // window of either has it.
    const bool popupFocused = m_popup->HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true);
    if (popupFocused || (m_anchor && m_anchor->HasFocus(/*includeDescendants=*/true, /*includeWindowless=*/true)))
        return false;
    Hide();
    return true;
}

bool ZoSuggestion::IsCursorAway(const ZoPoint& cursor) const
{
    if (m_hideArea.Contains(cursor))
        return false;
    // Leaving the area is not enough; the cursor must also have travelled since the fill, so one
    // that was resting far away does not close the popup. A move by 60 and 80 is exactly 100 and
    // keeps it, 61 and 80 hides it.
    const double distance =
        std::hypot(static_cast<double>(cursor.x - m_fillCursor.x), static_cast<double>(cursor.y - m_fillCursor.y));
    return distance != 0.0 && distance > kHideDistance;
}
