#pragma once

#include "core/Win32.h"

// Where the items of a host list get their texts, each by its index. The items do not own it, and the host frees
// every text. What the flags and numbers mean is the host's affair.
class IGallerionScreenObjectTextReaderListItemController
{
public:
    virtual BSTR GetItemExtraText(int index, bool* flag) = 0;
    virtual int GetItemExtraValue(int index, int* value) = 0;
    virtual BSTR GetItemName(int index, bool* flag) = 0;
    virtual BSTR GetItemDescription(int index) = 0;
    virtual int GetItemMode() = 0;

protected:
    ~IGallerionScreenObjectTextReaderListItemController() = default;
};
