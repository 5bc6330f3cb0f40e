#pragma once

#include "ui/controls/ZoOkCancelPopupWnd.h"

// An OK/Cancel dialog of a fixed width, which is as tall as its controls. The derived dialog creates and places them
// once, from the top down, and DoModal without a size then opens it at the right one.
class ZoFixedSizeOkCancelPopupWnd : public ZoOkCancelPopupWnd
{
public:
    void OnInitialize() override;

protected:
    virtual void CreateControls(CLayoutHelper& layout) = 0;

    // The width of the controls, without the margins.
    virtual int GetClientWidth() const;
};
