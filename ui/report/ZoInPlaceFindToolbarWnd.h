#pragma once

#include "ui/window/ZoControlWnd.h"

class ZoInPlaceFindReportCtrl;

// The bar at the bottom of a report control from which its items are searched: an edit box, buttons and a message.
// It is a child of the control that it searches, and is deleted by its own Close.
class ZoInPlaceFindToolbarWnd : public ZoControlWnd
{
public:
    explicit ZoInPlaceFindToolbarWnd(ZoInPlaceFindReportCtrl& owner) : m_owner(owner) {}

    // These need the toolbar to be created.
    ZoEditCtrl& GetEdit() const;
    ZoString GetMessageText() const;
    void SetMessage(const ZoString& text);

    // ZoControlWnd
    void OnInitialize() override;
    bool OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor) override;
    void OnLayout(CLayoutHelper& layout) override;
    using ZoWnd::GetIdealSize;
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* request = nullptr) override;
    bool Close() override;

    virtual void FindNext();
    virtual void FindPrevious();
    virtual void FindAll();
    virtual void FindEditText();

private:
    ZoInPlaceFindReportCtrl& m_owner;
    ZoTypedWndPtr<ZoButton> m_closeButton;
    ZoTypedWndPtr<ZoEditCtrl> m_edit;
    ZoTypedWndPtr<ZoButton> m_findNextButton;
    ZoTypedWndPtr<ZoButton> m_findPreviousButton;
    ZoTypedWndPtr<ZoButton> m_findAllButton;
    ZoTypedWndPtr<ZoStatic> m_message;
};
