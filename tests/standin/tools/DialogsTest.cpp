#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/ZoMessageBox.h"
#include "core/host/api/IZoBusyIndicator.h"
#include "core/host/api/IZoWaitMessage.h"
#include "core/host/api/IZoWaitMessageCallback.h"
#include "core/system/ZoTimer.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <future>

namespace
{
constexpr const wchar_t* kNoticeClass = L"Stand-in Busy Notice";

HWND WaitForWindow(const wchar_t* className, const wchar_t* title)
{
    constexpr double kLimitMs = 20'000;
    for (const ZoTimer timer; timer.GetElapsedMs() < kLimitMs; ::Sleep(5))
    {
        const HWND window = ::FindWindowW(className, title);
        if (window && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}
} // namespace

TEST(Dialogs, ATickedBoxIsAnsweredFromMemoryNextTime)
{
    TestHost::AnswerMessageBox(IDYES);
    TestHost::AnswerMessageBox(IDYES, /*tickDontShowAgain=*/true);
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(ZoMessageBoxYesNo(L"Sure?", L"Test", L"Key"), IDYES);
    ASSERT_EQ(TestHost::GetMessageBoxes().size(), 2u);
    EXPECT_THAT(TestHost::GetMessageBoxes()[0].buttons, testing::ElementsAre(L"Yes", L"No"));
    EXPECT_EQ(ZoMessageBoxYesNo(L"Sure?", L"Test", L"Other key"), IDNO);
}

TEST(Dialogs, AnUnscriptedBoxReallyAppears)
{
    TestHost::ShowRealDialogs();
    for (const wchar_t* dontShowKey : {L"", L"Key"})
    {
        auto user = std::async(std::launch::async,
                               [] { ::PostMessageW(WaitForWindow(nullptr, L"Real box"), WM_COMMAND, IDYES, 0); });
        EXPECT_EQ(ZoMessageBoxYesNo(L"Sure?", L"Real box", dontShowKey), IDYES);
    }
}

TEST(Dialogs, ANoticeShowsAfterItsDelayWhileItsThreadIsBusyAndCanBeCancelled)
{
    struct Callback final : IZoWaitMessageCallback
    {
        void OnWaitMessageCancel() override { cancelled = true; }
        std::atomic<bool> cancelled = false;
    } callback;

    TestHost::ShowRealDialogs();
    const ZoBoundaryPtr<IZoBusyIndicator> late(GetHostDialogs().CreateBusyIndicator(L"Late", 3'600'000));
    ZoBoundaryPtr<IZoWaitMessage> early(
        GetHostDialogs().CreateWaitMessage(L"Early", 1, 0, true, nullptr, 0, &callback));
    const HWND card = WaitForWindow(kNoticeClass, nullptr);
    ASSERT_NE(card, nullptr);

    ZoRect client;
    ::GetClientRect(card, &client);
    ::SendMessageW(card, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 30, client.Center().y));
    EXPECT_TRUE(callback.cancelled);

    early.reset();
    EXPECT_EQ(::FindWindowW(kNoticeClass, nullptr), nullptr);
}
