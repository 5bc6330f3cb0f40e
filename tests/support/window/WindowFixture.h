#pragma once

#include "tests/support/window/TestInput.h"
#include "tests/support/window/TestPicture.h"
#include "tests/support/window/TestPump.h"
#include "ui/window/ZoControlWnd.h"
#include "ui/window/ZoControlsWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The base of tests that need a real window. Each test gets a frameless host window that is shown, active and focused,
// with the cursor far away. Drive it with TestMouse, TestKeyboard and TestPump, and look at it with TestPicture.
//
//     auto& button = AddControl<ZoButton>({10, 10, 90, 33});
//     Record(button, {ZO_NOTIFY_CLICK});
//     TestMouse::Click(button);
//     EXPECT_EQ(CountOf(ZO_NOTIFY_CLICK), 1);
class WindowFixture : public testing::Test
{
public:
    // On the screen.
    static constexpr ZoRect kHostRect{100, 100, 700, 500};

    struct Notification
    {
        UINT code = 0;
        UINT_PTR data = 0;
    };

protected:
    // The constructor and destructor do the work, so a derived fixture may use the host in its member initialisers
    // and need not call any SetUp.
    WindowFixture();
    ~WindowFixture() override;

    // Destroys the host with its controls, while the members of a derived fixture still exist.
    void TearDown() override;

    [[nodiscard]] ZoControlsWnd& Host() { return *m_host; }

    // Constructs a control from the arguments, creates it in the host (which owns it) and shows it at the rectangle.
    template <class Control, class... Arguments>
    Control& AddControl(const ZoRect& rect, Arguments&&... arguments)
    {
        return AddControlTo<Control>(Host(), rect, std::forward<Arguments>(arguments)...);
    }

    template <class Control, class... Arguments>
    static Control& AddControlTo(ZoCompositeWnd& parent, const ZoRect& rect, Arguments&&... arguments)
    {
        auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
        static_cast<ZoControlWnd&>(*control).Create(&parent);
        return Place(parent.AddOwnedControl(std::move(control)), rect);
    }

    // For a control with a Create of its own:  Place(Host().CreateButton(L"OK"), rect).
    template <class Control>
    static Control& Place(const ZoTypedWndPtr<Control>& control, const ZoRect& rect)
    {
        control->SetWindowPos(rect, SWP_SHOWWINDOW);
        control->Invalidate();
        return *control;
    }

    // From now on, notes these notifications of the source.
    void Record(ZoCallbackWnd& source, std::initializer_list<UINT> codes);
    [[nodiscard]] const std::vector<Notification>& GetNotifications() const { return m_notifications; }
    [[nodiscard]] int CountOf(UINT code) const;

    // The codes noted so far, in order; the record starts afresh.
    std::vector<UINT> TakeCodes();

    // Runs the handler for a notification, as an owner's would.
    void OnNotification(ZoCallbackWnd& source, UINT code, std::function<void()> handler);

    // Pumps until the host's cross-fades are over, so that a picture shows the final look.
    void WaitForFades();

private:
    std::unique_ptr<ZoControlsWnd> m_host = std::make_unique<ZoControlsWnd>();
    std::vector<Notification> m_notifications;
};
