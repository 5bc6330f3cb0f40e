#pragma once

#include "core/ZoPoint.h"
#include "core/ZoRect.h"
#include "core/containers/ZoOwnedPtr.h"
#include "core/containers/ZoSharedStringArray.h"
#include "core/containers/ZoStringArray.h"
#include "core/text/ZoString.h"
#include "ui/edit/model/ISpellChecker.h"
#include "ui/edit/model/ISpellCheckerCallback.h"
#include "ui/edit/model/ZoEditCtrlLayout.h"
#include "ui/edit/model/ZoEditCtrlLexer.h"
#include "ui/edit/model/ZoEditCtrlOptions.h"
#include "ui/edit/model/ZoEditCtrlSelection.h"
#include "ui/edit/model/ZoEditCtrlTokenList.h"
#include "ui/edit/model/ZoEditCtrlUndoHistory.h"
#include "ui/window/ZoDeleteProbe.h"
#include "ui/window/ZoFate.h"
#include "ui/window/ZoFontHolder.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class IZoFont;
class IZoMenu;
class ZoCallbackWnd;
class ZoEditCtrlMarkupReader;
class ZoEditCtrlTag;
class ZoMenuManager;
class ZoSuggestion;
struct CLayoutHelper;
struct ZoMenuInfoEx;

inline constexpr UINT_PTR ZO_EDIT_TIMER_CHANGE = 1;
inline constexpr UINT_PTR ZO_EDIT_TIMER_CARET_BLINK = 2;
inline constexpr UINT_PTR ZO_EDIT_TIMER_FOCUS = 3;

enum ZoEditTextForm
{
    ZO_TEXT_PLAIN,
    ZO_TEXT_MARKUP,
    ZO_TEXT_MARKUP_BALANCED // a selection comes inside the tags that are open around it
};

// How much of the text ZoEditCtrlData::GetText answers.
enum class ZoEditTextPart
{
    Whole,
    Selection // the selected text, or the whole text when nothing is selected
};

// Whether a commit also ends editing, as leaving the control does.
enum class ZoEditCommit
{
    KeepEditing,
    EndEditing
};

enum class ZoEditNotify
{
    Never,
    IfChanged,
    Always // the text counts as changed even if it is the same
};

// What ZoEditCtrlData::SetText is given: text as a user would type it, or the control's own markup.
enum class ZoEditInput
{
    Plain, // limited and checked as typed text is, and escaped into markup
    Markup // stored as it is
};

// What activation does to the selection of a control that was not editing.
enum class ZoEditSelectMode
{
    Default = -1, // as the options say
    Keep = 0,
    SelectAll = 1
};

struct ZoEditInsertOptions
{
    bool keepSelected = false; // text that replaces a selection stays selected
    bool isHtml = false;
    int caretAdjust = 0; // in characters of the markup, from the end of the inserted text
};

struct ZoEditModifiers
{
    bool ctrl = false;
    bool shift = false;
};

// Deletes an edit control's suggestion controller. The suggestions lie a layer above the model, which knows them by
// name only.
struct ZoSuggestionDeleter
{
    void operator()(ZoSuggestion* suggestion) const;
};
using ZoSuggestionPtr = std::unique_ptr<ZoSuggestion, ZoSuggestionDeleter>;

// The model of the edit control: its text as tokens of markup, their layout, the selection, the undo history and every
// editing command. It works on its own; ZoEditCtrl derives from it and supplies the window.
// Whatever changes the text, begins or ends editing or shows a menu calls the owner, who may destroy the control:
// such a call answers a ZoFate, or a ZoSurvived when it has a value to give as well.
class ZoEditCtrlData : public ISpellCheckerCallback, private ZoDeleteProbeHost
{
public:
    ZoEditCtrlData() = default;

    ZoEditCtrlOptions& Options() { return m_options; }
    const ZoEditCtrlOptions& Options() const { return m_options; }
    ZoEditCtrlColors& Colors() { return m_colors; }
    const ZoEditCtrlColors& Colors() const { return m_colors; }
    bool IsReadOnly() const { return m_options.readOnly != ZoEditReadOnly::Editable; }

    // The parts. Whoever changes the tokens calls CommitChange afterwards.
    ZoEditCtrlTokenList& GetTokens() { return m_tokens; }
    const ZoEditCtrlTokenList& GetTokens() const { return m_tokens; }
    ZoEditCtrlLayout& GetLayout() { return m_layout; }
    const ZoEditCtrlLayout& GetLayout() const { return m_layout; }
    ZoEditCtrlSelection& GetSelection() { return m_selection; }
    const ZoEditCtrlSelection& GetSelection() const { return m_selection; }
    const ZoEditCtrlUndoHistory& GetUndoHistory() const { return m_undoHistory; }

    // Text in and out.
    virtual ZoString GetText(ZoEditTextPart part, ZoEditTextForm form) const;
    // Replaces the whole text and ends editing; also in a read-only control. The library calls it only through
    // AssignText.
    virtual void SetText(const ZoString& text, ZoEditNotify notify, ZoEditInput input);
    // Sets the text and answers whether the model survived the owner's reply.
    ZoFate AssignText(const ZoString& text, ZoEditNotify notify, ZoEditInput input)
    {
        return ZoWatched(Probe(*this), [&] { SetText(text, notify, input); });
    }
    // Replaces the selection, as typing does. False for an empty text and in a disabled or read-only control.
    ZoSurvived<bool> InsertText(const ZoString& text, const ZoEditInsertOptions& options = {});
    ZoString NormalizeInput(const ZoString& text, bool isHtml) const;
    // Empties the control and leaves it editing.
    ZoFate Clear();
    bool IsTextEmpty() const;
    virtual std::unique_ptr<ZoEditCtrlToken> CreateTextToken(const ZoString& text);
    // Reads a text the way the current view does. The text must outlive the lexer.
    ZoEditCtrlLexer MakeLexer(const ZoString& text) const;

    // Editing: the state in which the control has the caret. Activation ends running editing first, and answers
    // whether the control is editing afterwards.
    bool IsEditing() const { return m_editing; }
    bool ActivateEditing(ZoEditSelectMode selectMode = ZoEditSelectMode::Default);
    bool ActivateEditing(const std::optional<ZoEditCtrlPosition>& position, ZoEditSelectMode selectMode);
    ZoFate EndEditing();
    // The one way by which a change takes effect: it lays the text out, records an undo state and tells the owner.
    ZoFate CommitChange(ZoEditCommit commit, ZoEditNotify notify);

    // Selection.
    ZoEditCtrlPosition GetDocumentStart();
    ZoEditCtrlPosition GetDocumentEnd();
    ZoTextRange GetTokenSelectionRange(int token) const;
    void SelectAll();
    void MoveCaretToStart();
    void MoveCaretToEnd();

    // Commands. Those that change the text do nothing in a read-only control.
    // Answers whether the key was consumed. The library calls it only through ApplyKey.
    virtual bool OnKeyDown(UINT key, ZoEditModifiers modifiers);
    // Handles the key and answers whether the model survived it, and if so whether the key was consumed.
    ZoSurvived<bool> ApplyKey(UINT key, ZoEditModifiers modifiers)
    {
        return ZoWatched(Probe(*this), [&] { return OnKeyDown(key, modifiers); });
    }
    // The Backspace (backward) and Delete keys.
    ZoFate Delete(ZoEditDirection direction);
    ZoFate Cut();
    void Copy() const;
    ZoFate Paste();
    bool CanUndo() const { return m_undoHistory.CanUndo(); }
    bool CanRedo() const { return m_undoHistory.CanRedo(); }
    ZoFate Undo();
    ZoFate Redo();

    // Formats, in design view. Without a selection a format applies to what is typed next.
    ZoFate ApplyTagToSelection(const ZoEditCtrlTag& tag);
    ZoFate ToggleBold();
    ZoFate ToggleItalic();
    ZoFate ToggleUnderline();
    // Removes one level of empty tag pairs, and commits that.
    ZoFate CleanupMarkup();
    // These leave the tags that are open at the place in a fresh reader.
    void GetTagsAtSelectionStart(ZoEditCtrlMarkupReader& reader) const;
    void GetTagsAtPiece(const ZoEditCtrlTextDrawPiece& piece, ZoEditCtrlMarkupReader& reader) const;
    // Opens the target of the innermost link among the tags; false if there is none.
    virtual bool OpenLink(ZoPoint point, const ZoEditCtrlPosition& position, const ZoEditCtrlMarkupReader& openTags);

    // The context menu, which needs a window. The library shows it only through RunContextMenu.
    virtual void ShowContextMenu(ZoPoint screenPoint);
    // Shows the menu, runs the choice, and answers whether the model survived.
    ZoFate RunContextMenu(ZoPoint screenPoint)
    {
        return ZoWatched(Probe(*this), [&] { ShowContextMenu(screenPoint); });
    }
    void BuildContextMenu(IZoMenu& menu, const ZoEditCtrlPosition& position) const;
    // What the menu closed with: its command id is 0 when nothing was chosen.
    ZoSurvived<ZoMenuInfoEx> TrackContextMenu(ZoMenuManager& manager, ZoPoint screenPoint);
    // False for an id that is not the menu's.
    ZoSurvived<bool> ExecuteMenuCommand(const ZoMenuInfoEx& result);

    // Type-ahead and suggestions. A control offers either by supplying choices. With the suggestions option on, the
    // searches ask for them on their worker threads, one for every search: a control that supplies them hands out the
    // list that it holds, which costs one count however long it is, and replaces the list when it changes, under a
    // lock of its own; it is destroyed, which ends the searches, before its members go. Without choices it offers
    // neither.
    [[nodiscard]] virtual ZoSharedStringArray GetTypeAheadChoices() { return {}; }
    // The characters after which a new entry begins.
    virtual ZoString GetInputSeparators() const { return {}; }
    // The value that begins with the typed text; empty if none does, or different ones do.
    static ZoString FindTypeAheadCompletion(const ZoString& typed, const ZoStringArray& values);
    bool HasTypeAheadOffer() const;
    // False when no completion is on offer.
    ZoSurvived<bool> AcceptTypeAhead();
    // The entry being typed: what follows the last ';' and the last input separator.
    ZoString GetSuggestionText() const;
    // The auto-complete controller, which the model owns; null until the suggestions option first asks for one.
    ZoSuggestion* GetSuggestion() const { return m_suggestion.get(); }

    // Spelling.
    ISpellChecker* GetSpellChecker() const { return m_spellChecker.Get(); }
    void SetSpellChecker(ZoOwnedPtr<ISpellChecker> checker);
    void OnSpellCheckerUpdate() override { Relayout(); }
    // The word of the markup that the piece belongs to.
    std::optional<ZoTextToken> GetWordAt(const ZoEditCtrlTextDrawPiece& piece) const;

    // The view. Rectangles are in client coordinates.
    const ZoRect& GetTextRect() const { return m_textRect; }
    // Lays the text out in a new rectangle.
    void SetTextRect(const ZoRect& rect);
    ZoPoint GetScrollOffset() const { return m_scrollOffset; }
    // Scrolls as little as it takes. False, and no scrolling, for an invalid position and while there is no layout.
    bool EnsureVisible(const ZoEditCtrlPosition& position);
    // The control's font, or else the default one.
    const IZoFont& GetTextFont() const;

    // The caret.
    const ZoRect& GetCaretRect() const { return m_caretRect; }
    bool IsCaretLit() const { return m_caretLit && !m_caretRect.IsEmpty(); }
    void UpdateCaret();
    void StartCaretBlink();
    void StopCaretBlink();
    // The time between two blinks, for the user's setting.
    static int GetCaretBlinkPeriod(int configuredMs);
    // Does nothing unless the host's settings ask for it.
    static void ShowOnScreenKeyboard(bool show);

    // What derived controls may answer differently.
    virtual bool IsEnabled();
    virtual ZoString GetCueText() const { return m_options.cueText; }
    virtual bool IsCueTextBold(const ZoString& /*cueText*/) const { return false; }
    virtual bool IsCentred() const { return m_options.centred; }
    virtual bool ShowsGoButton() const { return false; }
    virtual bool AllowsClearButton() const { return true; }
    virtual bool HasDropDown() const { return false; }
    virtual bool StartsNewTokenOnActivate() const { return false; }
    virtual int GetChangeNotifyDelay() const { return m_options.changeDelayMs; }
    // Whether the whole text passes through the host's TransformText on its way out.
    virtual bool TransformsOutput() const { return false; }

protected:
    // What the window supplies.
    virtual ZoCallbackWnd* GetWindow() { return nullptr; }
    virtual ZoFontHolder GetFontHolder() const { return {}; }
    virtual void EndMouseCapture() {}
    virtual void LayoutScrollbars(CLayoutHelper&) {}
    virtual void UpdateScrollbars() {}
    virtual ZoFate ShowSearchMenu() { return WindowFate(); }
    virtual ZoFate UpdateSuggestions() { return WindowFate(); }
    // A model without a window offers no suggestions.
    virtual ZoSuggestionPtr CreateSuggestion() { return nullptr; }
    // The controller, made on first use while the suggestions option is on.
    ZoSuggestion* EnsureSuggestion()
    {
        if (!m_suggestion && m_options.suggestions)
            m_suggestion = CreateSuggestion();
        return m_suggestion.get();
    }
    // The suggestions see every key first; true consumes it.
    virtual ZoSurvived<bool> OfferKeyToSuggestions(UINT /*key*/, ZoEditModifiers);

    // Events. Each may reach the owner; the library calls each only through the wrapper that follows it.
    virtual void OnBeginEditing() {}
    // Tells a derived control that editing begins, and answers whether the model survived.
    ZoFate PrepareEditing()
    {
        return ZoWatched(Probe(*this), [this] { OnBeginEditing(); });
    }
    virtual void OnSearchGo() {}
    // Starts the search, and answers whether the model survived.
    ZoFate RunSearch()
    {
        return ZoWatched(Probe(*this), [this] { OnSearchGo(); });
    }
    virtual void OnDropDown() {}
    // Opens or closes a drop-down list, and answers whether the model survived.
    ZoFate ToggleDropDown()
    {
        return ZoWatched(Probe(*this), [this] { OnDropDown(); });
    }
    virtual void NotifyChanged() {}
    // Tells the owner of a change, and answers whether the model survived.
    ZoFate SignalChanged()
    {
        return ZoWatched(Probe(*this), [this] { NotifyChanged(); });
    }
    virtual void NotifyChangedDelayed() {}
    // Tells the owner that the text has rested since a change, and answers whether the model survived.
    ZoFate SignalChangedDelayed()
    {
        return ZoWatched(Probe(*this), [this] { NotifyChangedDelayed(); });
    }
    virtual void NotifyEditingEnded() {}
    // Tells the owner that editing ended, and answers whether the model survived.
    ZoFate SignalEditingEnded()
    {
        return ZoWatched(Probe(*this), [this] { NotifyEditingEnded(); });
    }
    virtual void NotifyExecute();
    // Asks the owner to carry out the entry, and answers whether the model survived.
    ZoFate SignalExecute()
    {
        return ZoWatched(Probe(*this), [this] { NotifyExecute(); });
    }

    // What a call that reached no one answers: Gone while the window is being destroyed or after it was, since a model
    // whose window is going is of no use.
    ZoFate WindowFate();

    // For the window: its timers, the mouse and the scroll bar.
    ZoFate OnChangeTimer();
    void OnCaretBlinkTimer();
    void CancelPendingChange();
    bool IsDragSelecting() const { return m_dragSelecting; }
    void BeginDragSelection() { m_dragSelecting = true; }
    void EndDragSelection();
    bool IsContextMenuOpen() const { return m_contextMenuOpen; }
    void SetScrollY(int y) { m_scrollOffset.y = y; }

    // Activates editing, unless it is on already.
    ZoFate ResumeEditing(ZoEditSelectMode selectMode);

    // Taken before a call to the owner, to learn whether the model is still of any use afterwards.
    class Probe
    {
    public:
        explicit Probe(ZoEditCtrlData& model) : m_model(model), m_probe(&model) {}

        // Deleted, or left with a window that is destroyed or being destroyed.
        [[nodiscard]] bool IsGone() const { return IsDeleted() || m_model.WindowFate() == ZoFate::Gone; }
        [[nodiscard]] ZoFate Fate() const { return IsGone() ? ZoFate::Gone : ZoFate::Alive; }
        // The model itself was deleted.
        [[nodiscard]] bool IsDeleted() const { return m_probe.IsGone(); }

    private:
        ZoEditCtrlData& m_model;
        ZoDeleteProbe m_probe;
    };

private:
    // A completion that stands selected after the caret.
    struct TypeAheadOffer
    {
        int token = 0;
        ZoString text;                              // the token's, with the entry in the choice's own letter case
        ZoEditCtrlTokenList::Revision revision = 0; // any later change voids the offer
    };

    // Text.
    ZoString GetTokenText(int token, bool selectionOnly, ZoEditTextForm form) const;
    void InsertAtCaret(const ZoString& text, int caretMove, ZoSelectionEnds ends);
    ZoString CompleteEntry(const ZoString& tokenText);
    bool RemoveEmptyTagPairs(int token);
    ZoFate RestoreState(const ZoEditCtrlState& state, bool selectAll);

    // Editing.
    ZoSurvived<bool> Activate(const std::optional<ZoEditCtrlPosition>& position, bool selectAll);
    ZoFate EnsureCaretToken();
    ZoFate LeaveEditing();
    bool DiffersFromCommittedText() const;
    void RecordChange();
    ZoFate AnnounceChange();

    // Keys.
    ZoFate OnEnterKey();
    ZoFate OnEscapeKey(bool shift);
    ZoFate OnLeftOrRightKey(ZoEditDirection direction, ZoEditModifiers modifiers);
    void OnLineKey(int lineCount, bool shift);
    ZoFate OnDownKey();
    void OnHomeOrEndKey(ZoEditDirection direction, ZoEditModifiers modifiers);
    // Nothing when the key is not a shortcut.
    ZoSurvived<bool> OnShortcutKey(UINT key, ZoEditModifiers modifiers);
    void ShowCaretMove(bool hadSelection);

    // Menu.
    void AddSpellingItems(IZoMenu& menu, const ZoEditCtrlPosition& position) const;
    void AddFormatItems(IZoMenu& menu) const;
    void AddEditItems(IZoMenu& menu) const;
    ZoSurvived<bool> RunEditCommand(const ZoMenuInfoEx& result);
    ZoSurvived<bool> RunFormatCommand(const ZoMenuInfoEx& result);
    ZoFate ReplaceMisspelledWord(ZoString description);
    void AddToDictionary(const ZoString& word);
    ZoFate ApplyFontAttribute(const wchar_t* name, const ZoString& value);

    // True for a key or a command that was carried out and that the model survived.
    static ZoSurvived<bool> Handled(ZoFate fate);

    // The window, if there is one.
    void Relayout();
    void InvalidateWindow(const ZoRect* rect = nullptr);
    ZoFate FireOnWindow(UINT code);
    int GetScrollYToShow(const ZoRect& line) const;

    ZoEditCtrlOptions m_options;
    ZoEditCtrlColors m_colors;
    ZoEditCtrlTokenList m_tokens;
    ZoEditCtrlLayout m_layout{*this};
    ZoEditCtrlSelection m_selection{*this};
    ZoEditCtrlUndoHistory m_undoHistory;
    ZoOwnedPtr<ISpellChecker> m_spellChecker;
    std::optional<TypeAheadOffer> m_typeAhead;
    // The content at the last commit, and its text as it went out when the output is transformed.
    ZoEditCtrlSnapshot m_committedContent;
    ZoString m_committedOutput;

    ZoRect m_textRect;
    ZoPoint m_scrollOffset;
    ZoRect m_caretRect;
    bool m_caretLit = true;

    bool m_editing = false;
    bool m_activating = false;
    bool m_dragSelecting = false;
    bool m_contextMenuOpen = false;
    bool m_changePending = false;

    // Goes first, while the model is whole.
    ZoSuggestionPtr m_suggestion;
};
