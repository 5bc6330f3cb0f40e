#pragma once

// Lets the host ask a plug-in to fill or refresh its list. The host does not own it.
class IRSSReaderCallback
{
public:
    virtual void FillList() = 0;
    virtual void UpdateListItem(int index) = 0;

    // Redraws the item if it is the list's current one.
    virtual void RefreshListItem(int index) = 0;

protected:
    ~IRSSReaderCallback() = default;
};
