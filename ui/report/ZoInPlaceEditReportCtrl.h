#pragma once

#include "ui/report/IUniversalEditNotification.h"
#include "ui/report/ZoInPlaceFindReportCtrl.h"
#include "ui/report/ZoReportWeakItems.h"

#include <memory>
#include <optional>

inline constexpr UINT_PTR REPORT_TIMER_INPLACE_EDIT = 3001;

// The level that edits a cell in place, once its owner has enabled that. It owns the editor that it lays over the cell,
// moves it on with the keys, and writes the text back into the edited items. The write-back may refill or delete the
// control, and whatever scrolls it or begins another edit causes one. The fates that this level answers tell of the
// control object: its members are tidied up even when only its window was destroyed.
class ZoInPlaceEditReportCtrl : public ZoInPlaceFindReportCtrl, public IUniversalEditNotification
{
public:
    using ZoInPlaceFindReportCtrl::ZoInPlaceFindReportCtrl;
    ~ZoInPlaceEditReportCtrl() override;

    using ZoInPlaceFindReportCtrl::OnKeyDown;

    // Options.
    void SetEditingEnabled(bool on) { m_editingEnabled = on; }
    // A slow second click on the same cell begins an edit.
    void SetEditOnSlowClick(bool on) { m_editOnSlowClick = on; }
    // The keys that the editor passes on move it to another cell.
    void SetMoveWithKeys(bool on) { m_moveWithKeys = on; }
    void SetEditOnClick(bool on) { m_editOnClick = on; }
    // A click anywhere on an item toggles its check.
    void SetCheckOnClick(bool on) { m_checkOnClick = on; }

    // The columns, and the positions at which they are shown. This level has a single one.
    virtual int GetColumnPosition(int /*column*/) const { return 0; }
    virtual int GetColumnAtPosition(int /*position*/) const { return 0; }
    virtual int GetColumnCount() const { return 1; }

    // Shows the item, marks it as a press does, and edits it; null edits all selected items together. kNoColumn stands
    // for the column of the last click or edit. A running edit is written back first.
    bool BeginEdit(ZoReportCtrlItem* item, int column);
    // Begins the edit and answers whether it began, if the control survived.
    ZoSurvived<bool> EditItem(ZoReportCtrlItem* item, int column);
    // The editor lies over the first item and starts with its text.
    bool BeginEditOnItems(ZoReportItemSpan items, int column);
    // Begins the edit and answers whether it began, if the control survived.
    ZoSurvived<bool> EditItems(ZoReportItemSpan items, int column);
    // Any reason but UNIVERSAL_EDIT_END_CANCEL may write the text back.
    void EndEdit(UniversalEditEndReason reason);
    // Ends the edit and answers whether the control survived.
    ZoFate FinishEdit(UniversalEditEndReason reason);
    // Null while no edit runs.
    CUniversalEditCtrl* GetEditor() const;

    // ZoReportCtrl
    void OnUninitialize() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDblClk(const ZoPoint& point) override;
    bool OnKeyDown(UINT key, KeyInput input) override;
    // With `includePending`, also while an edit is ending.
    bool IsEditing(PendingEdit pending) const override;
    void OnChange(std::uint32_t flags) override;
    void OnItemDestroyed(ZoReportCtrlItem& item) override;

    // IUniversalEditNotification
    bool OnUniversalEditNotify(CUniversalEditCtrl& editor, UniversalEditCode code, UINT key) override;

protected:
    virtual bool IsEditingEnabled(ZoReportItemSpan /*items*/, int /*column*/) { return m_editingEnabled; }
    // Whether a text that was left as it was is written back even without Enter.
    virtual bool CommitsUnchangedText(const ZoString& /*text*/) { return false; }
    virtual ZoString GetCellText(const ZoReportCtrlItem* item, int column);
    // The least that the editor covers, in content coordinates.
    virtual ZoRect GetEditRect(ZoReportItemSpan items, int column);
    // An editor that is created under this control and holds the value; null when there is none to be had.
    virtual std::unique_ptr<CUniversalEditCtrl> CreateEditor(ZoReportItemSpan items, int column);
    // False only when moving with keys is off.
    virtual bool MoveToNextEditableCell(UINT key);
    // Moves the edit on and answers whether moving with keys is on, if the control survived.
    ZoSurvived<bool> MoveEditWithKey(UINT key);
    // The write-back. Answers whether any text may have changed.
    virtual bool SetItemsText(ZoReportItemSpan items, int column, const ZoString& text);
    // Writes the text back and answers whether any may have changed, if the control survived.
    ZoSurvived<bool> WriteItemsText(ZoReportItemSpan items, int column, const ZoString& text);

    // Makes the cell at the point the current one. Beside the cells, only the column stays.
    void RememberClickCell(ZoPoint point);
    int GetCellColumn() const { return m_cellColumn; }

    // ZoReportCtrl
    void NotifyFocusLost() override;
    void OnItemClick(ZoReportCtrlItem* item, ZoPoint point) override;
    bool HandlesContextMenu() override;
    // In spite of its name, it writes a changed text back.
    void CancelEdit() override;

private:
    // A null item stands for what is being edited now.
    struct Cell
    {
        ZoReportCtrlItem* item = nullptr;
        int column = kNoColumn;
    };

    bool IsSlowSecondClick(ZoPoint point) const;
    ZoFate OnSlowClickTimer();

    // Whether there is an editor now, and whether it stayed in place.
    ZoSurvived<bool> OpenEditor(const ZoReportWeakItems& items, int column);
    ZoSurvived<bool> ShowEditor();
    ZoFate RemoveEditor();
    void ForgetEdit();
    std::optional<ZoString> GetTextToWriteBack(UniversalEditEndReason reason);

    // Nothing when the key leads nowhere.
    std::optional<Cell> FindCellForKey(UINT key);
    Cell FindEditableCell(int startRow, int step);
    int GetRowCount() const { return GetItemCount() - GetNotSelectableCount(); }

    bool m_editingEnabled = false;
    bool m_editOnSlowClick = true;
    bool m_moveWithKeys = true;
    bool m_editOnClick = false;
    bool m_checkOnClick = false;

    // The current cell: that of the last click, or the one under the editor.
    ZoReportCtrlItem* m_cellItem = nullptr;
    int m_cellColumn = 0;

    ZoTypedWndPtr<CUniversalEditCtrl> m_editor;
    ZoReportWeakItems m_editItems;
    int m_editColumn = kNoColumn;
    ZoString m_startText;
    // The scrolling that brings a new editor into view must not end its edit.
    bool m_beginning = false;
    bool m_ending = false;
};
