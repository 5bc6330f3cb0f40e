// The search box's buttons: the drop-down, the search menu, and clear or go.

#include "ui/edit/ZoEditCtrl.h"

#include "core/host/HostServices.h"
#include "core/host/ZoTranslate.h"
#include "ui/controls/ZoButton.h"
#include "ui/window/ZoControlFrame.h"

namespace
{
constexpr const wchar_t* kSearchSkinSection = L"PlayerBar";
constexpr int kMenuButtonWidth = 16;
constexpr int kMenuButtonGap = 2;
constexpr int kRightButtonGap = 4;

// From the middle of the menu button's left edge to where its menu opens.
constexpr ZoPoint kMenuOffset(4, 8);
} // namespace

void ZoEditCtrl::CreateButtons()
{
    m_searchMenuButton = CreateSkinnedButton(kSearchSkinSection, L"SearchMenuButton", L"Wizards, options and more",
                                             &ZoEditCtrl::OnSearchMenuButton);
    m_clearButton = CreateSkinnedButton(kSearchSkinSection, L"SearchClearButton", L"Clear search",
                                        &ZoEditCtrl::OnSearchClearButton);
    m_goButton =
        CreateSkinnedButton(kSearchSkinSection, L"SearchGoButton", L"Execute search", &ZoEditCtrl::OnSearchGoButton);
    m_dropDownButton = CreateSkinnedButton(L"Frame", L"ComboBox", {}, &ZoEditCtrl::OnDropDownButton);
}

// Makes a button that starts hidden and stays so until a layout places it. It is no tab stop, so
// Tab does not halt at the buttons inside the field. The targets passed as `onClick` are virtual,
// so a derived class receives the click by overriding them.
ZoTypedWndPtr<ZoButton> ZoEditCtrl::CreateSkinnedButton(const wchar_t* section, const wchar_t* item,
                                                        const ZoString& tooltip, void (ZoEditCtrl::*onClick)())
{
    ZoTypedWndPtr<ZoButton> button = CreateButton({});
    button->SetSkinSection(section);
    button->SetSkinItem(item);
    button->SetStandardSize(false);
    button->SetTabStop(false);
    button->Hide();
    if (!tooltip.IsEmpty())
        button->SetTooltipText(ZoTranslate(tooltip));
    AddCallback(*button, *this, ZO_NOTIFY_CLICK, onClick);
    return button;
}

void ZoEditCtrl::LayoutDropDownButton(CLayoutHelper& layout)
{
    ZoRect strip = layout.remaining;
    // With 200 as the right edge, a width of 17 and a margin of 2, the button spans 183 to 200 and
    // the text area ends at 181. A negative width leaves the button the whole remaining strip.
    if (const int width = GetScaledScrollbarWidth(); width >= 0)
        strip.left = strip.right - width;
    PlaceControl(m_dropDownButton, strip);
    layout.remaining.right = strip.left - layout.margin;
}

// The button is placed later, once it is known where the first line lies.
std::optional<ZoRect> ZoEditCtrl::ReserveSearchMenuButton(CLayoutHelper& layout)
{
    if (!Options().searchMenuButton || !m_searchMenuButton)
        return std::nullopt;

    // Unscaled, a left edge of 10 gives a strip from 10 to 26 and moves the text to 28.
    ZoRect strip = layout.remaining;
    strip.right = strip.left + ZoScale(kMenuButtonWidth);
    layout.remaining.left = strip.right + ZoScale(kMenuButtonGap);
    return strip;
}

// Takes the horizontal range from the reserved strip and the vertical one from the first line. The
// lines must therefore be laid out already, with at least one present, since front() on an empty
// list is undefined.
void ZoEditCtrl::PlaceSearchMenuButton(const ZoRect& strip)
{
    const ZoRect& firstLine = GetLayout().GetLines().front();
    const CLayoutHelper area(ZoRect(strip.left, firstLine.top, strip.right, firstLine.bottom));
    const ZoRect rect = area.CenterRect(m_searchMenuButton->GetIdealSize(), CLayoutHelper::Fit::AllowLarger);
    PlaceControl(m_searchMenuButton, rect);
}

// At most one of the two is placed, and go wins over clear. The other stays unplaced and so
// hidden.
void ZoEditCtrl::LayoutClearOrGoButton(CLayoutHelper& layout)
{
    if (ShowsGoButton())
        LayoutRight(m_goButton, layout, ZoScale(kRightButtonGap));
    else if (Options().clearButton && AllowsClearButton())
        LayoutRight(m_clearButton, layout, ZoScale(kRightButtonGap));
}

void ZoEditCtrl::OnSearchMenuButton()
{
    static_cast<void>(ShowSearchMenu());
}

void ZoEditCtrl::OnSearchClearButton()
{
    if (!IsReadOnly())
        static_cast<void>(Clear());
}

ZoFate ZoEditCtrl::ShowSearchMenu()
{
    if (!Options().searchMenuButton || !m_searchMenuButton)
        return WindowFate();

    const ZoRect button = m_searchMenuButton->GetWindowRect();
    // For a button with its left edge at 100 and its middle at 58, the menu opens at 104, 66.
    if (RunContextMenu(ZoPoint(button.left, button.Center().y) + kMenuOffset) == ZoFate::Gone)
        return ZoFate::Gone;
    return ResumeEditing(ZoEditSelectMode::Keep);
}
