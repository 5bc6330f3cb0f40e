#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/containers/ZoOwnedPtrArray.h"
#include "core/text/ZoString.h"
#include "ui/window/ZoWndPtr.h"

#include <memory>

class ZoReportCtrlItem;
class ZoSuggestionCategory;
class ZoSuggestionWnd;

// The auto-complete controller of an edit control, which owns it. The edit control hands it every new text, every
// key and its focus losses; the controller restarts its categories' searches, shows their results in a popup next to
// the control, lets the keys work on the popup's list while the focus stays in the control, and hides the popup when
// the user moves away. A concrete controller makes its categories, which it owns, as it owns the popup.
class ZoSuggestion
{
public:
    // What stopping the categories does besides ending their searches and calling their OnStop.
    enum class StopMode
    {
        KeepCaches,      // a search that starts over from the same text may use them
        ClearCaches,     // the results are forgotten
        DeleteCategories // the caches are cleared and the categories deleted
    };

    // Away from both the control and the popup by more than this, a user who is not typing has left them.
    static constexpr int kHideMargin = 100;
    static constexpr double kHideDistance = 100.0;

    // Both are defined where the popup's class is complete, which its owner needs to destroy it.
    ZoSuggestion();
    ZoSuggestion(const ZoSuggestion&) = delete;
    ZoSuggestion& operator=(const ZoSuggestion&) = delete;
    virtual ~ZoSuggestion();

    // The first Update calls it. This one deletes all categories.
    virtual void CreateCategories();
    // Whether the first result is selected after each fill.
    virtual bool SelectsFirstResult() { return false; }
    // Where the popup is placed, in screen coordinates.
    virtual ZoRect GetAnchorRect();
    virtual bool WantsText(const ZoString& /*text*/) { return true; }

    // A new text to suggest for, typed into the anchor window.
    bool Update(const ZoString& text, const ZoWndPtr& anchor);
    // Stops the searches, forgets their results and destroys the popup.
    void Hide();
    // Hides the popup once the user has moved away from it; answers whether it did.
    bool CheckAutoHide();
    // A key pressed in the anchor window; answers whether the popup took it. Shift and Ctrl are read from the
    // keyboard, so the flags are not used.
    bool OnKeyDown(UINT key, bool ctrl, bool shift);
    // Applies the selected row, or opens or closes it if it holds others.
    bool AcceptSelection();

    // Raises every category's stop request before waiting for any, so that they all wind down at once.
    void StopCategories(StopMode mode);
    // Fills the popup's list and places the popup, or hides its window when there is nothing to show.
    void FillAndPositionWindow();
    // The first category that is shown and searched alone, or -1.
    [[nodiscard]] int GetExclusiveCategory() const;

    // Null while there is no popup.
    [[nodiscard]] ZoSuggestionWnd* GetPopup() const { return m_popup.get(); }
    [[nodiscard]] bool IsPopupVisible() const;
    // The first selected row in display order; null without one or without a popup.
    [[nodiscard]] ZoReportCtrlItem* GetSelectedRow() const;
    [[nodiscard]] const ZoOwnedPtrArray<ZoSuggestionCategory>& GetCategories() const { return m_categories; }
    // Null outside the array.
    [[nodiscard]] ZoSuggestionCategory* GetCategory(int index) const { return m_categories.GetAt(index); }
    [[nodiscard]] const ZoWndPtr& GetAnchor() const { return m_anchor; }
    [[nodiscard]] const ZoString& GetText() const { return m_text; }

protected:
    void AddCategory(std::unique_ptr<ZoSuggestionCategory> category);

private:
    void StopAll();
    bool CreatePopup();
    void OnMoveKey(UINT key);
    bool OnEnterKey(bool shift);
    bool OnEscapeKey();
    [[nodiscard]] bool IsCursorAway(const ZoPoint& cursor) const;

    std::unique_ptr<ZoSuggestionWnd> m_popup;
    ZoOwnedPtrArray<ZoSuggestionCategory> m_categories;
    ZoWndPtr m_anchor;
    ZoString m_text;
    bool m_categoriesPending = true;
    ZoRect m_hideArea;    // the anchor and the popup with a margin around them, on the screen
    ZoPoint m_fillCursor; // where the cursor was when the popup was placed
    bool m_hiding = false;
};
