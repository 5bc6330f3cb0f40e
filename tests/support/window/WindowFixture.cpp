/*
 * Gives each test a real, focused host window and a log of the notifications its controls send.
 * The constructor clears leftover input, shows the host and waits for the focus; Record and
 * OnNotification then hook callbacks to the host, and the recorded ones collect in m_notifications
 * until TakeCodes empties it. TearDown destroys the window, while the host object itself lives
 * until the destructor.
 */
#include "tests/support/window/WindowFixture.h"

#include "ui/window/VAnimationHelper.h"

#include <algorithm>

WindowFixture::WindowFixture()
{
    ResetTestInput();
    TestMouse::MoveAway();
    EXPECT_TRUE(m_host->Create(0, L"Window Fixture Class", L"Test", WS_POPUP | WS_CLIPCHILDREN, kHostRect, nullptr));
    m_host->Show(SW_SHOW);
    m_host->BringToForeground(/*force=*/false);
    // Activation may need several messages, and keys go to whichever window has the focus, so no
    // test starts before both checks hold.
    EXPECT_TRUE(TestPump::Until([&] {
        return ::GetForegroundWindow() == m_host->GetHandle() && ::GetFocus() == m_host->GetHandle();
    })) << "The host window did not get the focus";
}

WindowFixture::~WindowFixture()
{
    m_host.reset();
    ResetTestInput();
    TestPump::Drain();
}

void WindowFixture::TearDown()
{
    m_host->Destroy();
}

void WindowFixture::Record(ZoCallbackWnd& source, std::initializer_list<UINT> codes)
{
    for (const UINT code : codes)
    {
        // The callback writes to this fixture, which must therefore outlive the source's
        // notifications.
        ZoCallbackWnd::AddCallback(source, Host(), code, [this](ZoControlsWnd&, ZoCallbackEvent& event) {
            m_notifications.push_back({event.code, event.data});
        });
    }
}

int WindowFixture::CountOf(UINT code) const
{
    return static_cast<int>(std::ranges::count(m_notifications, code, &Notification::code));
}

std::vector<UINT> WindowFixture::TakeCodes()
{
    std::vector<UINT> codes;
    // The exchange empties the record before the codes are copied, so a second call returns only
    // what came in between.
    for (const Notification& notification : std::exchange(m_notifications, {}))
        codes.push_back(notification.code);
    return codes;
}

void WindowFixture::OnNotification(ZoCallbackWnd& source, UINT code, std::function<void()> handler)
{
    ZoCallbackWnd::AddCallback(source, Host(), code, [handler = std::move(handler)](ZoControlsWnd&) { handler(); });
}

void WindowFixture::WaitForFades()
{
    EXPECT_TRUE(TestPump::Until([&] { return m_host->GetAnimationHelper().GetAnimationCount() == 0; }));
}
