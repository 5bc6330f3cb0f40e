// The slots that the host's modules call straight into a window or a string manager: the focus tracker raising focus
// events, the pump offering messages, a weak pointer asking for a parent, the host's strings asking for blocks. When
// the work inside fails, the call still returns to the host, with the operation's failure value, and says so in the
// host's log; an exception would unwind through frames of another compiler.

#include "core/containers/ZoOwnership.h"
#include "core/host/HostServices.h"
#include "core/text/ZoStringGlobals.h"
#include "tests/support/TestHost.h"
#include "tests/support/heap/HeapFailure.h"
#include "tests/support/window/TestInput.h"
#include "tests/support/window/TestPump.h"
#include "tests/support/window/WindowFixture.h"
#include "tests/ui/window/SpyWnd.h"
#include "ui/controls/ITooltipGetInfo.h"
#include "ui/controls/ZoButton.h"
#include "ui/controls/ZoTooltipWnd.h"
#include "ui/controls/menu/IZoMenuSource.h"
#include "ui/controls/menu/ZoMenu.h"
#include "ui/controls/menu/ZoMenuManager.h"
#include "ui/controls/menu/ZoMenuWnd.h"
#include "ui/edit/ZoEditCtrl.h"
#include "ui/report/CUniversalEditCtrl.h"
#include "ui/report/ZoReportCtrl.h"
#include "ui/window/IZoWndDeleteProbe.h"
#include "ui/window/ZoPopupWnd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

namespace
{
// A window whose children find no memory for a weak pointer to it once it is armed: every child that reaches its parent
// on the way fails there.
class FailingHost : public RootControl
{
public:
    using RootControl::RootControl;

    void AddDeleteProbe(IZoWndDeleteProbe* probe) const override
    {
        if (armed)
            throw std::bad_alloc();
        RootControl::AddDeleteProbe(probe);
    }

    bool armed = false;
};

// Raises the focus events as the host's focus tracker does: through the slot, with a copy for the window to destroy.
void RaiseSetFocus(ZoWndEvents& window)
{
    window.OnSetFocus(ZoByValue<ZoWndPtr>(ZoCopyForCallee(ZoWndPtr())));
}

void RaiseKillFocus(ZoWndEvents& window)
{
    window.OnKillFocus(ZoByValue<ZoWndPtr>(ZoCopyForCallee(ZoWndPtr())));
}

MSG KeyDown(UINT key)
{
    MSG message{};
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return message;
}

// A window of the library that finds no memory for a delete probe, nor to mark itself for painting, while failures
// are on: whatever the window's handler does first, it fails there.
bool g_failing = false;

template <class Base>
class Failing : public Base
{
public:
    using Base::Base;

    void AddDeleteProbe(IZoWndDeleteProbe* probe) const override
    {
        if (g_failing)
            throw std::bad_alloc();
        Base::AddDeleteProbe(probe);
    }

    void Invalidate(bool updateNow = false, const ZoRect* rect = nullptr, bool allChildren = false) override
    {
        if (g_failing)
            throw std::bad_alloc();
        Base::Invalidate(updateNow, rect, allChildren);
    }
};

// Failures are on while this lives.
class FailuresOn
{
public:
    FailuresOn() { g_failing = true; }
    FailuresOn(const FailuresOn&) = delete;
    FailuresOn& operator=(const FailuresOn&) = delete;
    ~FailuresOn() { g_failing = false; }
};

struct FocusCase
{
    std::string name;
    const wchar_t* operation;
    // Makes the control under the host, which owns it.
    std::function<ZoWnd&(RootControl& host)> make;
    std::function<void(ZoWndEvents& window)> raise;
};

void PrintTo(const FocusCase& focusCase, std::ostream* out)
{
    *out << focusCase.name;
}

class HostCallFailureOfFocus : public testing::TestWithParam<FocusCase>
{
};

template <class Control>
ZoWnd& Adopt(RootControl& host, std::unique_ptr<Control> control)
{
    control->SetWindowPos({0, 0, 150, 60}, SWP_SHOWWINDOW);
    return *host.AddOwnedControl(std::move(control));
}

ZoWnd& MakeButton(RootControl& host)
{
    auto button = std::make_unique<Failing<ZoButton>>();
    button->Create(&host, L"OK");
    return Adopt(host, std::move(button));
}

ZoWnd& MakeEdit(RootControl& host)
{
    auto edit = std::make_unique<Failing<ZoEditCtrl>>();
    static_cast<ZoControlWnd&>(*edit).Create(&host);
    return Adopt(host, std::move(edit));
}

ZoWnd& MakeReport(RootControl& host)
{
    auto report = std::make_unique<Failing<ZoReportCtrl>>();
    report->Create(&host, {0, 0, 150, 80});
    return Adopt(host, std::move(report));
}
} // namespace

TEST_P(HostCallFailureOfFocus, ReturnsToTheTrackerAndLogs)
{
    const FocusCase& focusCase = GetParam();
    RootControl host;
    ZoWnd& control = focusCase.make(host);
    {
        const FailuresOn failing;
        EXPECT_NO_THROW(focusCase.raise(control));
    }

    EXPECT_TRUE(TestHost::HasLogged(focusCase.operation, L"out of memory"));
    EXPECT_TRUE(control.IsWindow());
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, HostCallFailureOfFocus,
    testing::Values(FocusCase{"ButtonGains", L"ZoButtonBase::OnSetFocus", MakeButton, RaiseSetFocus},
                    FocusCase{"ButtonLoses", L"ZoButtonBase::OnKillFocus", MakeButton, RaiseKillFocus},
                    FocusCase{"EditGains", L"ZoEditCtrl::OnSetFocus", MakeEdit, RaiseSetFocus},
                    FocusCase{"EditLoses", L"ZoEditCtrl::OnKillFocus", MakeEdit, RaiseKillFocus},
                    FocusCase{"ReportGains", L"ZoReportCtrl::OnSetFocus", MakeReport, RaiseSetFocus},
                    FocusCase{"ReportLoses", L"ZoReportCtrl::OnKillFocus", MakeReport, RaiseKillFocus}),
    [](const testing::TestParamInfo<FocusCase>& param) { return param.param.name; });

namespace
{
// An owner of cell editors whose every notice fails.
class FailingEditOwner : public IUniversalEditNotification
{
public:
    bool OnUniversalEditNotify(CUniversalEditCtrl&, UniversalEditCode, UINT) override { throw std::bad_alloc(); }
};

class HostCallFailureOfCellEditor : public WindowFixture
{
protected:
    FailingEditOwner m_owner;
};
} // namespace

TEST_F(HostCallFailureOfCellEditor, ACheckBoxLosingTheFocusReturnsToTheTracker)
{
    CUniversalEditCtrl editor(/*handlesEnter=*/false);
    ASSERT_TRUE(editor.CreateCheck(&Host(), L"Check"));
    editor.SetNotificationTarget(&m_owner);

    EXPECT_NO_THROW(RaiseKillFocus(editor));
    EXPECT_TRUE(TestHost::HasLogged(L"CUniversalEditCtrl::OnKillFocus", L"out of memory"));
}

TEST_F(HostCallFailureOfCellEditor, AMoveKeyThatFailsIsNotConsumed)
{
    CUniversalEditCtrl editor(/*handlesEnter=*/false);
    ASSERT_TRUE(editor.Create(&Host(), /*password=*/false, /*validateInput=*/false));
    editor.SetNotificationTarget(&m_owner);

    MSG down = KeyDown(VK_DOWN);
    EXPECT_FALSE(editor.PreTranslateMessage(&down));
    EXPECT_TRUE(TestHost::HasLogged(L"CUniversalEditCtrl::PreTranslateMessage", L"out of memory"));
}

namespace
{
// A dialog whose test of its keys fails.
class FailingPopup : public ZoPopupWnd
{
public:
    bool HandlesDialogKeys(const MSG*) const override { throw std::runtime_error("no keys today"); }
};
} // namespace

TEST(HostCallFailure, APopupWhoseKeyTestFailsLeavesTheMessageToThePump)
{
    FailingPopup popup;
    MSG enter = KeyDown(VK_RETURN);

    EXPECT_FALSE(popup.PreTranslateMessage(&enter));
    EXPECT_TRUE(TestHost::HasLogged(L"ZoPopupWnd::PreTranslateMessage", L"no keys today"));
}

TEST(HostCallFailure, AParentThatCannotBeHeldComesBackEmpty)
{
    FailingHost host;
    SpyControl& child = AddSpy(host);

    host.armed = true;
    alignas(ZoWndPtr) std::byte storage[sizeof(ZoWndPtr)];
    ZoWndPtr* const parent = child.GetParent(reinterpret_cast<ZoWndPtr*>(storage));
    host.armed = false;

    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(parent->IsEmpty());
    EXPECT_TRUE(TestHost::HasLogged(L"ZoCoreWnd::GetParent", L"out of memory"));
    parent->ZoWndPtr::~ZoWndPtr();
    EXPECT_EQ(child.GetParent().Get(), &host);
}

TEST(HostCallFailure, AStringBlockThatCannotBeMadeIsNull)
{
    IZoStringManager& manager = ZoStringGlobals::GetInstance();

    EXPECT_EQ(manager.Allocate(-1, /*useCache=*/false), nullptr);
    EXPECT_TRUE(TestHost::HasLogged(L"IZoStringManager::Allocate"));

    EXPECT_EQ(manager.Create(L"text", 4, /*capacity=*/-2, /*forceBlock=*/true, false, false), nullptr);
    EXPECT_TRUE(TestHost::HasLogged(L"IZoStringManager::Create", L"out of memory"));
}

namespace
{
// A control in a menu whose question whether it is busy fails once it is armed.
class FailingMenuSource : public IZoMenuSource
{
public:
    ZoSize GetSize() override { return {120, 24}; }
    ZoWndPtr CreateControl(const ZoWndPtr& parent) override
    {
        button.Create(parent, L"Source");
        return &button;
    }
    void PlaceControl(const ZoRect& rect) override { button.SetWindowPos(rect, SWP_SHOWWINDOW); }
    void OnMenuClosed() override {}
    bool IsBusy() override
    {
        if (armed)
            throw std::bad_alloc();
        return false;
    }
    void Attach(ZoMenuManager&, ZoOwnership) override {}

    ZoButton button;
    bool armed = false;
};

// A tooltip's source that cannot tell what is under the cursor once it is armed.
class FailingTooltipSource : public ITooltipGetInfo
{
public:
    CTooltipKey GetKey(const ZoPoint& cursor) override
    {
        if (armed)
            throw std::bad_alloc();
        return ITooltipGetInfo::GetKey(cursor);
    }

    bool armed = false;
};

class HostCallFailureOfPopup : public WindowFixture
{
};
} // namespace

TEST_F(HostCallFailureOfPopup, AMenuThatCannotTellWhetherToCloseReturnsToTheTracker)
{
    FailingMenuSource source;
    ZoMenuManager manager;
    auto& root = static_cast<ZoMenu&>(*manager.CreateMenu(&Host()));
    root.AddItem(1, L"One");
    root.AddSourceItem(&source, ZoOwnership::Borrowed);
    root.ShowWindow(ZoRect({200, 150}, ZoSize()));
    TestPump::Drain();
    ZoMenuWnd* const window = root.GetWindow();
    ASSERT_TRUE(window && window->IsVisible());

    // Whether the focus leaves the menu for good depends first on whether a control in it is busy.
    source.armed = true;
    EXPECT_NO_THROW(RaiseKillFocus(*window));
    source.armed = false;

    EXPECT_TRUE(TestHost::HasLogged(L"ZoMenuWnd::OnKillFocus", L"out of memory"));
    EXPECT_TRUE(window->IsVisible());
}

TEST_F(HostCallFailureOfPopup, ATooltipWhoseSourceFailsLeavesTheMoveToThePump)
{
    FailingTooltipSource source;
    ZoTooltipWnd tooltip;
    tooltip.SetOwner(&Host());
    tooltip.SetSource(&source);
    TestMouse::MoveTo(Host(), {20, 20});
    // Starting the delay makes the tooltip's native window, through which the pump offers it the owner's moves.
    tooltip.Update(/*force=*/false);
    ASSERT_TRUE(tooltip.IsWindow());

    source.armed = true;
    MSG move{};
    move.hwnd = tooltip.GetHandle();
    move.message = WM_MOUSEMOVE;
    EXPECT_FALSE(GetHostMessagePump().RouteMessage(move, /*dispatch=*/false, /*includeParents=*/false));
    source.armed = false;

    EXPECT_TRUE(TestHost::HasLogged(L"ZoTooltipWnd::PreTranslateMessage", L"out of memory"));
}

namespace
{
// A delete probe as the host's weak pointers are: it hears of its window's end.
class RecordingProbe final : public IZoWndDeleteProbe
{
public:
    void OnWndDeleted(ZoWnd*) override { heard = true; }
    ZO_DELETING_DESTRUCTOR(RecordingProbe)

    bool heard = false;
};
} // namespace

TEST(HostCallFailure, AProbeThatFindsNoRoomHearsAtOnceThatItsWindowIsGone)
{
    // Nothing points at the window yet, so its list of probes has to grow for the first one.
    SpyControl window;
    RecordingProbe probe;
    {
        const TestHeap::NextAllocationFails failing;
        static_cast<ZoWnd&>(window).AddDeleteProbe(&probe);
        ASSERT_TRUE(failing.HasFailed());
    }

    EXPECT_TRUE(probe.heard);
    EXPECT_TRUE(TestHost::HasLogged(L"ZoCoreWnd::AddDeleteProbe", L"out of memory"));
}

TEST_F(HostCallFailureOfPopup, ATextThatFindsNoRoomComesBackEmpty)
{
    // A native window's text is read into a block of its own length, too long for any cache of small blocks.
    const std::wstring title(5000, L'x');
    Host().SetText(title.c_str());
    const ZoWnd& window = Host();

    ZoString text = L"before";
    {
        const TestHeap::NextAllocationFails failing;
        text = window.GetText();
        ASSERT_TRUE(failing.HasFailed());
    }

    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(TestHost::HasLogged(L"ZoBasicWnd::GetText", L"out of memory"));
    EXPECT_EQ(window.GetText(), title.c_str());
}
