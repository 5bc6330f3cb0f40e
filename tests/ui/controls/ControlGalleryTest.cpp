// Shows every control in every state: at two scales, and without a skin. Set ZO_SCREENSHOTS to keep the pictures.

#include "core/host/HostServices.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"
#include "ui/controls/CScrollbarHelper.h"
#include "ui/controls/ZoCheckbox.h"
#include "ui/controls/ZoFixedSizeOkCancelPopupWnd.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/controls/menu/ZoMenuWnd.h"

namespace
{
// An area whose only content is a pair of scrollbars, laid out afresh with fixed values on each
// layout.
class ScrolledArea : public ZoControlWnd
{
public:
    SIZE& GetIdealSize(SIZE& ideal, const ZoIdealSizeRequest* = nullptr) override
    {
        // It asks for a height only and leaves the width to the layout.
        return ideal = {kNoIdealSize, ZoScale(90)};
    }

    void OnLayout(CLayoutHelper& layout) override
    {
        // The first bar can move: with 600 to show and 300 in view, the position runs from 0 to
        // 300, and 150 is the middle. The second has a range equal to its page, so there is
        // nothing to scroll.
        m_bars.SetScrollInfo(*this, {.range = 600, .position = 150, .page = 300}, {.range = 90, .page = 90},
                             CScrollbarHelper::VerticalStep::Lines);
        m_bars.Layout(layout);
    }

private:
    CScrollbarHelper m_bars{GetHostSkin()};
};

// A dialog that lines up the controls in their states. CreateControls works from the top down:
// each LayoutTop or AddStateRow call places its controls in the remaining area, so the order of
// the calls is the order on the screen.
class Gallery : public ZoFixedSizeOkCancelPopupWnd
{
private:
    ZoString GetTitle() const override { return L"Controls"; }
    bool HasApplyButton() const override { return true; }
    bool HasHelpButton() const override { return true; }

    void CreateControls(CLayoutHelper& layout) override
    {
        LayoutTop(AddText(L"Buttons and boxes", ZoStaticStyle::kSeparator), layout);
        AddStateRow(layout, [&](const wchar_t* name) { return CreateButton(name); });
        // One row for each check state, so that every mark is seen normal, hot, pressed and
        // disabled.
        for (const ZoCheckState check : {ZoCheckState::Unchecked, ZoCheckState::Checked, ZoCheckState::Indeterminate})
            AddStateRow(layout, [&](const wchar_t* name) { return AddBox(name, check); });

        LayoutTop(AddText(L"Texts", ZoStaticStyle::kSeparator), layout);
        AddStateRow(layout, [&](const wchar_t* name) {
            const ZoTypedWndPtr<ZoStatic> link = AddText(name, ZoStaticStyle::kDropArrow);
            link->SetMode(ZoStatic::Mode::Clickable);
            return link;
        });
        const ZoWndPtr status = AddText(L"Found 3 scenes, 12 lights and a gateway.", ZoStaticStyle::kBoxed);
        AddLabel(status, L"Status:");
        LayoutTop(status, layout);
        LayoutTop(AddText(L"A text that is longer than the dialog is wide goes on in the next line, and the dialog "
                          L"grows to make room for it.",
                          0),
                  layout);

        auto area = std::make_unique<ScrolledArea>();
        area->Create(this);
        LayoutTop(AddOwnedControl(std::move(area)), layout);
    }

    // Makes four controls with the given function and places them side by side, one per state. The
    // function must return the same pointer type each time and leave the placing to this method.
    template <class Make>
    void AddStateRow(CLayoutHelper& layout, Make make)
    {
        // Braces evaluate from left to right, so the controls are created in the order of the
        // columns, and the indices below match the names.
        const std::array controls{make(L"Normal"), make(L"Hot"), make(L"Pressed"), make(L"Disabled")};
        // The states are set directly, since a real mouse could make only one control hot at a
        // time.
        controls[1]->SetHighlighted(true);
        controls[2]->SetHeldDown(true);
        controls[3]->Enable(false);

        ZoPoint corner = layout.remaining.TopLeft();
        for (const auto& control : controls)
        {
            PlaceControl(control, {corner, control->GetIdealSize()}, ZoLayoutWnd::AttachedLabels::Leave);
            // The columns start at 0, 100, 200 and 300, or 150 pixels apart at scale 1.5; a
            // control wider than that would run into its neighbour, which the overlap check in the
            // test reports.
            corner.x += ZoScale(100);
        }
        // The first control's height stands for the whole row, which holds as long as the four
        // differ only in state and short name.
        layout.remaining.top += controls[0]->GetIdealSize().cy + layout.margin;
    }

    ZoTypedWndPtr<ZoStatic> AddText(const ZoString& text, std::uint32_t style)
    {
        const ZoTypedWndPtr<ZoStatic> control = CreateStatic(text);
        control->ModifyStaticStyle(0, style);
        return control;
    }

    ZoTypedWndPtr<ZoCheckbox> AddBox(const ZoString& text, ZoCheckState check)
    {
        // The box is created as a child and set up first; then its ownership passes to the dialog,
        // and callers keep only the returned pointer.
        auto box = std::make_unique<ZoCheckbox>();
        box->Create(this, text);
        box->SetCheck(check);
        return AddOwnedControl(std::move(box));
    }
};

struct Setting
{
    const char* name;
    double scale;
    bool skin;
};

// Runs each test once per Setting. The base constructor has already created the host when the
// scale and skin are set here, but the dialog and the menus are made in the test bodies and so see
// the new values.
class ControlGalleryTest : public WindowFixture, public testing::WithParamInterface<Setting>
{
protected:
    ControlGalleryTest()
    {
        TestHost::SetScale(GetParam().scale);
        if (!GetParam().skin)
            TestHost::Withhold(StandInService::Skin);
    }

    static void Save(const std::string& subject, const ZoRect& rect)
    {
        // Joins subject and setting, as in "dialog-Scale150", so that the runs don't overwrite
        // each other's pictures. Copying char by char into the wide string suits plain ASCII names
        // only.
        const std::string name = subject + "-" + GetParam().name;
        TestPicture::OfScreen(rect).SaveScreenshot({name.begin(), name.end()});
    }
};

TEST_P(ControlGalleryTest, DialogHoldsAllItsControls)
{
    Gallery dialog;
    ASSERT_TRUE(dialog.Create(&Host(), {}, ZoPopupWnd::Ownership::Owned, ZoPopupWnd::Placement::PlaceAndShow));
    // The test sends no input: the OK button must come to look hot by itself once the dialog is
    // shown.
    ASSERT_TRUE(
        TestPump::Until([&] { return dialog.GetButton(ZoDialogButton::Ok)->GetVisualState() == ZoButtonState::Hot; }));
    // Ends the animation and repaints at once, so that the picture doesn't catch a half-faded
    // look.
    dialog.StopAnimation();
    dialog.Invalidate(/*updateNow=*/true);
    Save("dialog", dialog.GetWindowRect());

    for (int index = 0; index < dialog.GetControlCount(); ++index)
    {
        const ZoRect rect = dialog.GetControlAt(index)->GetRectInParent();
        EXPECT_FALSE(rect.IsEmpty()) << index;
        // The intersection equals the rectangle only if the control lies wholly inside: one from
        // 10 to 120 in a client area 100 wide would be cut to 10 to 100.
        EXPECT_EQ(rect.Intersection(dialog.GetClientRect()), rect) << index;
        // Comparing with earlier controls only takes each pair once: control 3 is checked against
        // 0, 1 and 2.
        for (int other = 0; other < index; ++other)
            EXPECT_FALSE(rect.Intersects(dialog.GetControlAt(other)->GetRectInParent())) << index << ", " << other;
    }
}

TEST_P(ControlGalleryTest, MenuHighlightsTheWayToItsSubmenu)
{
    ZoMenuManager manager;
    auto& root = static_cast<ZoMenu&>(*manager.CreateMenu(&Host()));
    root.AddItem(1, L"Copy\tCtrl+C");
    root.AddItem(2, L"Paste\tCtrl+V", ZO_MENU_DISABLED);
    root.AddItem(3, L"Lights & scenes", ZO_MENU_CHECKED);
    root.AddSeparator();
    IZoMenu* rooms = root.AddSubmenu(L"Rooms");
    // Must be fetched right here, while the submenu's item is still the last one.
    ZoMenuItem& roomsItem = *root.GetItems().GetLast();
    root.AddTitle(L"Notes");
    root.AddItem(4, L"Brightness", ZO_MENU_CHECKED);
    root.AddItem(5, L"An item with a long text wraps, so that the menu does not become as wide as the screen is",
                 ZO_MENU_MULTILINE);
    for (int room = 1; room <= 20; ++room)
        rooms->AddItem(room, ZoString::Format(L"Room %d", room));
    // Twenty rooms under this limit would have 7.5 units each, far less than a line of text needs,
    // so the list can't be shown whole.
    rooms->SetMaxHeight(ZoScale(150));

    root.ShowWindow({110, 110, 110, 110});
    // Taken before the submenu opens, as the base for the comparison.
    const TestPicture closed = TestPicture::Of(*root.GetWindow());
    manager.EnterSubmenu(roomsItem);
    const ZoRect highlight = TestPicture::Of(*root.GetWindow()).GetDifference(closed);
    // The difference bounds all changed pixels, so matching the item's top and bottom shows that
    // its full height changed and no other row did.
    EXPECT_EQ(highlight.top, roomsItem.itemRect.top);
    EXPECT_EQ(highlight.bottom, roomsItem.itemRect.bottom);

    manager.ShowMnemonics();
    root.GetWindow()->Invalidate();
    // Invalidate only marks the window; the screen is read next, so the paint has to be done by
    // then.
    TestPump::Drain();
    // Covers both menu windows, with 8 pixels around them for what lies at their edges.
    Save("menu",
         root.GetWindow()->GetWindowRect().Union(roomsItem.submenu->GetWindow()->GetWindowRect()).Inflated(8, 8));
}

// The last argument names each run after its setting, as in DialogHoldsAllItsControls/Scale150;
// GoogleTest needs these names unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(, ControlGalleryTest,
                         testing::Values(Setting{"Scale100", 1.0, true}, Setting{"Scale150", 1.5, true},
                                         Setting{"NoSkin", 1.0, false}),
                         [](const auto& setting) { return setting.param.name; });
} // namespace
