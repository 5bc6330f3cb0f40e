#pragma once

class ZoStringArray;
struct ZoRect;

// The list behind a ZoComboBox: it holds the chosen values and shows the choices. It belongs to whoever made the combo
// box, and must outlive its use there.
class IComboBoxDropDown
{
public:
    virtual ~IComboBoxDropDown() = default;

    virtual void GetValues(ZoStringArray& values) const = 0;
    virtual void SetValues(const ZoStringArray& values, const ZoStringArray* choices, int flags = 0) = 0;

    // Shows the list under the rectangle, with that row current, and returns once it has closed. Setting `stop` tells
    // the combo box to return at once without touching anything.
    virtual void RunDropDown(int index, const ZoRect& screenRect, bool& stop, bool modal = true) = 0;
    virtual void CloseDropDown() = 0;
};
