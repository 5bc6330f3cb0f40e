#include "ui/report/ZoInPlaceFindToolbarWnd.h"

#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "ui/controls/ZoButton.h"
#include "ui/controls/ZoStatic.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/ZoInPlaceFindReportCtrl.h"
#include "ui/window/CGDIBuffer.h"
#include "ui/window/ZoNotify.h"

#include <algorithm>

namespace
{
// Only the margin does not follow the DPI.
constexpr int kMargin = 4;
constexpr int kEditSlotWidth = 220;
constexpr int kEditFrameHeight = 4;
constexpr int kEditPaddingHeight = 6;
} // namespace

void ZoInPlaceFindToolbarWnd::OnInitialize()
{
    ZoControlWnd::OnInitialize();

    m_closeButton = CreateButton(ZoTranslate(L"Close"));
    m_edit = CreateEditCtrl(m_owner.GetFindText());
    AddLabel(m_edit, ZoTranslate(L"Find:"));
    m_findNextButton = CreateButton(ZoTranslate(L"Find Next (F3)"));
    m_findPreviousButton = CreateButton(ZoTranslate(L"Find Previous"));
    m_findAllButton = CreateButton(ZoTranslate(L"Find All"));
    m_message = CreateStatic({});

    AddCallback(*m_closeButton, *this, ZO_NOTIFY_CLICK, &ZoInPlaceFindToolbarWnd::Close);
    AddCallback(*m_findNextButton, *this, ZO_NOTIFY_CLICK, &ZoInPlaceFindToolbarWnd::FindNext);
    AddCallback(*m_findPreviousButton, *this, ZO_NOTIFY_CLICK, &ZoInPlaceFindToolbarWnd::FindPrevious);
    AddCallback(*m_findAllButton, *this, ZO_NOTIFY_CLICK, &ZoInPlaceFindToolbarWnd::FindAll);
    AddCallback(*m_edit, *this, ZO_NOTIFY_EDIT_CHANGED, &ZoInPlaceFindToolbarWnd::FindEditText);
}

ZoEditCtrl& ZoInPlaceFindToolbarWnd::GetEdit() const
{
    return *m_edit;
}

ZoString ZoInPlaceFindToolbarWnd::GetMessageText() const
{
    return m_message->GetText();
}

void ZoInPlaceFindToolbarWnd::SetMessage(const ZoString& text)
{
    m_message->SetText(text);
}

SIZE& ZoInPlaceFindToolbarWnd::GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest*)
{
    const int editHeight = GetTextLinesHeight(1) + ZoScale(kEditFrameHeight) + ZoScale(kEditPaddingHeight);
    return ideal = {kNoIdealSize, std::max(GetButtonHeight(), editHeight) + 2 * kMargin};
}

void ZoInPlaceFindToolbarWnd::OnLayout(CLayoutHelper& layout)
{
    ZoControlWnd::OnLayout(layout);
    layout.remaining = layout.remaining.Deflated(kMargin, kMargin);
    LayoutLeft(m_closeButton, layout);

    const ZoRect editSlot(layout.remaining.TopLeft(), ZoSize(ZoScale(kEditSlotWidth), layout.remaining.Height()));
    PlaceControl(m_edit, editSlot);
    layout.remaining.left = editSlot.right + GetStandardGap();

    LayoutLeft(m_findNextButton, layout);
    LayoutLeft(m_findPreviousButton, layout);
    LayoutLeft(m_findAllButton, layout);
    LayoutFill(m_message, layout);
}

bool ZoInPlaceFindToolbarWnd::OnDraw(CGDIBuffer& buffer, const ZoRect& update, const ZoPoint& cursor)
{
    if (IZoSkinElement* background = FindSkinElement(L"List", L"InPlaceFindToolbar"))
        background->Draw(buffer.GetCanvas(), GetClientRect(), ZoSkinState::kNormal);
    return ZoControlWnd::OnDraw(buffer, update, cursor);
}

bool ZoInPlaceFindToolbarWnd::Close()
{
    m_owner.SetFindToolbarVisible(false);
    return true;
}

void ZoInPlaceFindToolbarWnd::FindNext()
{
    static_cast<void>(m_owner.Search(ReportFind::Next)); // Nothing follows.
}

void ZoInPlaceFindToolbarWnd::FindPrevious()
{
    static_cast<void>(m_owner.Search(ReportFind::Previous)); // Nothing follows.
}

void ZoInPlaceFindToolbarWnd::FindAll()
{
    static_cast<void>(m_owner.Search(ReportFind::All)); // Nothing follows.
}

void ZoInPlaceFindToolbarWnd::FindEditText()
{
    m_owner.SetFindText(m_edit->GetText());
    static_cast<void>(m_owner.Search(ReportFind::TextEdited)); // Nothing follows.
}
