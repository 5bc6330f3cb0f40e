#pragma once

#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/window/ZoWndMessages.h"

#include <string>

// A host window for edit controls. Their notifications are recorded, all but the one that depends on the clock.
class EditFixture : public WindowFixture
{
protected:
    static constexpr ZoRect kFieldRect{20, 20, 320, 44};
    static constexpr ZoRect kOtherRect{20, 200, 320, 224};
    static constexpr ZoRect kNoteRect{20, 20, 320, 120};

    template <class Edit = ZoEditCtrl>
    Edit& AddEdit(const ZoString& markup = {}, const ZoEditCtrlOptions& options = {}, const ZoRect& rect = kFieldRect)
    {
        Edit& edit = AddControl<Edit>(rect);
        edit.Options() = options;
        edit.SetText(markup, ZoEditNotify::Never, ZoEditInput::Markup);
        edit.RecalcLayout();
        Record(edit, {ZO_NOTIFY_EDIT_CHANGED, ZO_NOTIFY_EDIT_DONE, ZO_NOTIFY_EDIT_ENTER, ZO_NOTIFY_EXECUTE,
                      ZO_NOTIFY_CANCEL, ZO_NOTIFY_KILLFOCUS});
        return edit;
    }

    // A point in the left half of a piece.
    static ZoPoint PointOn(const ZoEditCtrl& edit, int pieceIndex)
    {
        const ZoEditCtrlTextDrawPiece& piece = edit.GetLayout().GetPieces()[pieceIndex];
        const ZoPoint center = piece.GetRect(edit.GetLayout().GetLines()[piece.line]).Center();
        return center - ZoPoint(1, 0) - edit.GetScrollOffset();
    }

    static std::wstring TextOf(const ZoEditCtrl& edit)
    {
        return edit.GetText(ZoEditTextPart::Whole, ZO_TEXT_MARKUP).c_str();
    }
    static std::wstring SelectionOf(const ZoEditCtrl& edit)
    {
        return edit.GetSelection().HasSelection() ? edit.GetText(ZoEditTextPart::Selection, ZO_TEXT_PLAIN).c_str()
                                                  : L"";
    }

    static bool IsMenuOpen() { return ::FindWindowW(kMenuWindowClass, nullptr) != nullptr; }
};
