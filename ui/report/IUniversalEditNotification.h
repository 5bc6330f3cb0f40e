#pragma once

#include "core/Win32.h"

class CUniversalEditCtrl;

// What a universal editor reports.
enum UniversalEditCode
{
    // A navigation key that the editor has no use for, or Ctrl+Enter.
    UNIVERSAL_EDIT_MOVE,
    // Enter or Esc; the editor's end reason tells which.
    UNIVERSAL_EDIT_END,
    UNIVERSAL_EDIT_FOCUS_LOST,
    UNIVERSAL_EDIT_CHANGED,
    // An event of a child that is not a text box, such as its list dropping down.
    UNIVERSAL_EDIT_OTHER,
};

// Why an editor asked to end.
enum UniversalEditEndReason
{
    UNIVERSAL_EDIT_END_NONE,
    UNIVERSAL_EDIT_END_CANCEL,
    UNIVERSAL_EDIT_END_ACCEPT,
};

// The owner of a CUniversalEditCtrl, which learns through this what the user did. It may delete the editor in the call.
class IUniversalEditNotification
{
public:
    // The key is 0 except for a move. Only for Tab does the answer count: false leaves the key to the editor's child.
    virtual bool OnUniversalEditNotify(CUniversalEditCtrl& editor, UniversalEditCode code, UINT key) = 0;

protected:
    ~IUniversalEditNotification() = default;
};
