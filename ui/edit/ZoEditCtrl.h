#pragma once

#include "core/ZoRect.h"
#include "core/containers/ZoOwnership.h"
#include "core/text/ZoString.h"
#include "ui/controls/CScrollbarHelper.h"
#include "ui/edit/model/ZoEditCtrlData.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoFontHolder.h"
#include "ui/window/ZoRedraw.h"

#include <memory>
#include <optional>

class ZoButton;
class ZoIMECompositionWnd;

enum ZoEditFrameStyle
{
    ZO_EDIT_FRAME_EDIT,
    ZO_EDIT_FRAME_SEARCH,
    ZO_EDIT_FRAME_COMBO,
    ZO_EDIT_FRAME_NONE // no background either, and the colours stay as they are
};

// How an edit control behaves as a window. What concerns its text is in ZoEditCtrlOptions.
struct ZoEditCtrlWindowOptions
{
    ZoEditFrameStyle frameStyle = ZO_EDIT_FRAME_EDIT;
    ZoRect textInsets; // between the frame and the text; the skin's at first

    // The ideal size is at least this, and grows with the text unless it is fixed.
    static constexpr int kDefaultIdealWidthInCharacters = 24;
    int idealWidthInCharacters = kDefaultIdealWidthInCharacters;
    int idealLineCount = 4; // of a multi-line control
    bool fixedIdealSize = false;

    bool keepEditingOnFocusLoss = false; // and fire no ZO_NOTIFY_KILLFOCUS
    bool alwaysReportVScrollbar = false;
};

// What IsSuggestionPopupVisible asks of a shown suggestion popup besides: nothing, or that a row of it is selected.
enum class ZoSuggestionRow
{
    Any,
    Selected,
};

// The edit control, from a plain field to a rich-text editor: a windowless control joined with the model that holds
// its text. ZoCompositeWnd::CreateEditCtrl makes one that its parent owns; the owner then sets Options() and binds the
// ZO_NOTIFY_EDIT_ codes, ZO_NOTIFY_EXECUTE, ZO_NOTIFY_CANCEL and ZO_NOTIFY_KILLFOCUS. Its handlers may destroy it.
class ZoEditCtrl : public ZoControlWnd, public ZoEditCtrlData
{
public:
    ZO_WND_CLASS(ZoEditCtrl, ZoControlWnd);

    ZoEditCtrl();
    ~ZoEditCtrl() override;

    ZoEditCtrlWindowOptions& WindowOptions() { return m_windowOptions; }
    const ZoEditCtrlWindowOptions& WindowOptions() const { return m_windowOptions; }

    // The window and the model each have operations of these names.
    using ZoControlWnd::IsEnabled;
    using ZoEditCtrlData::GetText;
    using ZoEditCtrlData::OnKeyDown;
    using ZoEditCtrlData::SetText;

    // ZoWndEvents
    void OnTimer(UINT_PTR id) override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnLayout(CLayoutHelper& layout) override;
    void OnEndLayout() override;
    void OnMouseMove(const ZoPoint& point) override;
    void OnMouseEnter(const ZoPoint& point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(const ZoPoint& point) override;
    void OnLButtonUp(const ZoPoint& point) override;
    void OnLButtonDblClk(const ZoPoint& point) override;
    void OnLButtonTripleClick(const ZoPoint& point) override;
    void OnMouseWheel(short delta, const ZoPoint& point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    using ZoWndEvents::OnContextMenu;
    bool OnContextMenu(ZoByValue<ZoWndPtr> window, const ZoPoint& screen) override;
    using ZoWndEvents::OnSetFocus;
    void OnSetFocus(ZoByValue<ZoWndPtr> previous) override;
    using ZoWndEvents::OnKillFocus;
    void OnKillFocus(ZoByValue<ZoWndPtr> next) override;
    UINT GetCursorId(const ZoPoint& point) override;
    void OnSysColorChange() override;
    void Invalidate(bool updateNow = false, const ZoRect* rect = nullptr, bool allChildren = false) override;
    void OnTouchScroll(int deltaY) override;
    bool OnIMERequest(WPARAM request, LPARAM data) override;
    bool OnIMEComposition(WPARAM character, LPARAM flags) override;
    bool OnIMEStartComposition(WPARAM, LPARAM) override;
    bool OnIMEEndComposition(WPARAM, LPARAM) override;

    // ZoWnd. The text is the plain one, and setting it notifies the owner.
    void OnInitialize() override;
    void OnUninitialize() override;
    void Enable(bool enable) override;
    using ZoWnd::GetText;
    ZoString* GetText(ZoString* result) const override;
    void SetText(const ZoString& text) override;
    bool HasVScrollbar() const override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    bool WantsKey(UINT key) const override;
    bool IsTabStop() const override;

    // ZoControlWnd. A new font always redraws. Over a link that has a title, the tooltip is that title.
    void SetFont(IZoFont* font, ZoRedraw redraw, ZoOwnership ownership) override;
    void SetTooltipText(const ZoString& text) override { m_tooltipText = text; }
    ZoString GetTooltipText(const ZoPoint& point) override;

    // For an owner that passes raw messages on: pressing or releasing Ctrl redraws the link under the mouse. Answers 1
    // for those and 0 for all others.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    bool IsSuggestionPopupVisible(ZoSuggestionRow row) const;

    // While a combo box's list is open, losing the focus does not end editing.
    bool IsDropDownOpen() const { return m_dropDownOpen; }

    // The width of a blank in the default font.
    int GetSpaceWidth() const { return m_spaceWidth; }

protected:
    virtual void OnScrollbarNotify();
    // Answers whether the text is to be drawn over it.
    virtual bool DrawBackground(CGDIBuffer& buffer, const ZoRect& rect, const ZoPoint& cursor);
    virtual void DrawCueText(CGDIBuffer& buffer);
    // A press on the text: follows the link there, or else places the caret and starts a drag selection. The library
    // calls it only through ClickText.
    virtual bool OnLinkClick(const ZoPoint& point, const ZoEditCtrlPosition& position);
    // Handles the press and answers whether the control survived it, and if so what the press answered.
    ZoSurvived<bool> ClickText(const ZoPoint& point, const ZoEditCtrlPosition& position);
    // The buttons' targets, which end the calls from the buttons.
    virtual void OnSearchMenuButton();
    virtual void OnSearchClearButton();
    virtual void OnSearchGoButton() { static_cast<void>(RunSearch()); }
    virtual void OnDropDownButton() { static_cast<void>(ToggleDropDown()); }

    // ZoEditCtrlData
    ZoCallbackWnd* GetWindow() override { return this; }
    ZoFontHolder GetFontHolder() const override { return {GetFont(), ZoOwnership::Borrowed}; }
    void EndMouseCapture() override;
    void LayoutScrollbars(CLayoutHelper& layout) override;
    void UpdateScrollbars() override;
    ZoFate ShowSearchMenu() override;
    ZoFate UpdateSuggestions() override;
    ZoSuggestionPtr CreateSuggestion() override;
    ZoSurvived<bool> OfferKeyToSuggestions(UINT key, ZoEditModifiers modifiers) override;
    void NotifyChanged() override { static_cast<void>(Fire(ZO_NOTIFY_EDIT_CHANGED)); }
    void NotifyChangedDelayed() override { static_cast<void>(Fire(ZO_NOTIFY_EDIT_CHANGED_IDLE)); }
    void NotifyEditingEnded() override { static_cast<void>(Fire(ZO_NOTIFY_EDIT_DONE)); }

    void SetDropDownOpen(bool open) { m_dropDownOpen = open; }
    ZoFate HideSuggestions();

private:
    ZoEditCtrlData& GetModel() { return *this; }
    bool HasKeyboardFocus() const;

    // Layout and painting.
    // Nothing while there is no current layout.
    std::optional<ZoSize> GetTextExtent() const;
    int GetFrameHeight() const;
    void RefreshColors();
    int GetFrameState(bool hot);
    void InvalidateLineAt(const ZoPoint& point);
    // True when it asked to repaint no more than the lines that a change of the text touched.
    bool InvalidateLaidOutText();

    // Search-box buttons.
    void CreateButtons();
    ZoTypedWndPtr<ZoButton> CreateSkinnedButton(const wchar_t* section, const wchar_t* item, const ZoString& tooltip,
                                                void (ZoEditCtrl::*onClick)());
    void LayoutDropDownButton(CLayoutHelper& layout);
    std::optional<ZoRect> ReserveSearchMenuButton(CLayoutHelper& layout);
    void PlaceSearchMenuButton(const ZoRect& strip);
    void LayoutClearOrGoButton(CLayoutHelper& layout);

    // Input.
    std::optional<ZoEditCtrlTextDrawPiece> GetLinkAt(const ZoEditCtrlPosition& position) const;
    ZoFate PickAccent(wchar_t letter);
    // The accented form chosen, or nothing.
    ZoSurvived<std::optional<wchar_t>> ShowAccentMenu(wchar_t letter);
    ZoFate InsertSurrogate(wchar_t half);

    // Input method.
    void ShowCompositionWindow(const ZoString& text);
    void CloseCompositionWindow();

    // Suggestions.
    ZoFate CheckSuggestionAutoHide();
    bool IsFocusLentToSuggestions() const;

    ZoEditCtrlWindowOptions m_windowOptions;
    CScrollbarHelper m_scrollbars;
    ZoRect m_layoutRect;               // what the last layout had for the frame and all inside it
    bool m_repaintsTextOnly = false;   // from a layout pass until its end
    bool m_skipsLayoutRepaint = false; // from the end of a layout pass until its repaint
    ZoFontHolder m_boldFont;
    int m_spaceWidth = 0;
    ZoString m_tooltipText;

    ZoTypedWndPtr<ZoButton> m_searchMenuButton;
    ZoTypedWndPtr<ZoButton> m_clearButton;
    ZoTypedWndPtr<ZoButton> m_goButton;
    ZoTypedWndPtr<ZoButton> m_dropDownButton;
    bool m_dropDownOpen = false;

    wchar_t m_heldCharacter = 0; // the last one typed, until its key goes up
    wchar_t m_highSurrogate = 0; // waiting for its other half
    std::unique_ptr<ZoIMECompositionWnd> m_compositionWnd;
};
