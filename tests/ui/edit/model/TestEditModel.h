#pragma once

#include "core/containers/ZoSharedStringArray.h"
#include "tests/support/TestHost.h"
#include "ui/edit/model/ZoEditCtrlData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

// An edit model without a window, on the fixed-width font, that notes what it would tell its owner.
// Its state reads and writes as the markup with '|' at the caret and, if text is selected, '^' at the anchor.
class TestEditModel : public ZoEditCtrlData
{
public:
    static constexpr int kCell = TestHost::kFixedCharWidth;
    static constexpr int kLine = TestHost::kFixedLineHeight;

    // The text area holds that many characters and lines.
    explicit TestEditModel(const ZoEditCtrlOptions& options = {}, ZoSize cells = {40, 6})
    {
        TestHost::UseFixedWidthFont();
        Options() = options;
        if (!cells.IsEmpty())
            SetTextRect(ZoRect(0, 0, cells.cx * kCell, (options.multiLine ? cells.cy : 1) * kLine));
    }

    // Leaves the model editing, with nothing noted. Without a '|' the caret is at the start.
    void SetState(std::wstring_view state)
    {
        std::wstring markup;
        int caret = 0;
        int anchor = -1;
        for (const wchar_t ch : state)
        {
            if (ch == L'|')
                caret = static_cast<int>(markup.size());
            else if (ch == L'^')
                anchor = static_cast<int>(markup.size());
            else
                markup += ch;
        }

        SetText(ZoString(markup), ZoEditNotify::Never, ZoEditInput::Markup);
        ActivateEditing(ZoEditSelectMode::Keep);
        GetSelection().Set(At(caret), At(anchor < 0 ? caret : anchor));
        m_events.clear();
    }

    std::wstring GetState() const
    {
        std::wstring state = GetMarkup();
        const int caret = GetSelection().GetCaret().GetOffset();
        const int anchor = GetSelection().GetAnchor().GetOffset();
        state.insert(caret, L"|");
        if (anchor != caret)
            state.insert(anchor + (anchor > caret), L"^");
        return state;
    }

    std::wstring GetMarkup() const { return GetText(ZoEditTextPart::Whole, ZO_TEXT_MARKUP).c_str(); }

    // A caret or anchor must stand in a token, at the beginning of one of its steps.
    testing::AssertionResult IsBetweenSteps(const ZoEditCtrlPosition& position) const
    {
        const ZoString text = GetTokens().GetText(position.GetToken());
        const bool isPlaced = position.IsValid() || GetTokens().GetCount() == 0;
        if (isPlaced && MakeLexer(text).SnapToStep(position.GetOffset()) == position.GetOffset())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << position.GetToken() << ":" << position.GetOffset() << " in " << text.c_str();
    }
    ZoEditCtrlPosition At(int offset, int token = 0) { return ZoEditCtrlPosition(*this, token, offset); }

    void Type(std::wstring_view text)
    {
        for (const wchar_t ch : text)
            EXPECT_EQ(InsertText(ZoString(&ch, 1)).Fate(), ZoFate::Alive);
    }
    bool Press(UINT key, ZoEditModifiers modifiers = {}) { return OnKeyDown(key, modifiers); }

    // What the pieces show: '/' between lines, and '*' for a marker.
    std::wstring GetShownLines() const
    {
        std::wstring shown;
        int line = 0;
        for (const ZoEditCtrlTextDrawPiece& piece : GetLayout().GetPieces())
        {
            for (; line < piece.line; ++line)
                shown += L'/';
            shown += piece.ch ? piece.ch : L'*';
        }
        return shown;
    }

    // The events since the last call, separated by blanks: "changed", "done" and "execute".
    std::string TakeEvents() { return std::exchange(m_events, {}); }
    void OnEvent(std::function<void(std::string_view)> handler) { m_handler = std::move(handler); }

    void SetChoices(std::initializer_list<ZoString> choices, const ZoString& separators = {})
    {
        ZoStringArray all = m_choices.Get();
        for (const ZoString& choice : choices)
            all.Add(choice);
        m_choices = ZoSharedStringArray(std::move(all));
        m_separators = separators;
    }

    ZoSharedStringArray GetTypeAheadChoices() override { return m_choices; }
    ZoString GetInputSeparators() const override { return m_separators; }

protected:
    void NotifyChanged() override { Note("changed"); }
    void NotifyEditingEnded() override { Note("done"); }
    void NotifyExecute() override { Note("execute"); }

private:
    void Note(std::string_view event)
    {
        m_events += m_events.empty() ? "" : " ";
        m_events += event;
        if (const auto handler = m_handler) // a copy, since it may delete the model
            handler(event);
    }

    std::string m_events;
    std::function<void(std::string_view)> m_handler;
    ZoSharedStringArray m_choices;
    ZoString m_separators;
};

inline constexpr ZoEditModifiers kCtrl{.ctrl = true};
inline constexpr ZoEditModifiers kShift{.shift = true};
