#include "core/ZoBoundary.h"
#include "core/host/HostServices.h"
#include "core/host/ZoMessageBox.h"
#include "core/host/api/IZoBusyIndicator.h"
#include "core/host/api/IZoWaitMessage.h"
#include "core/host/api/IZoWaitMessageCallback.h"
#include "core/system/ZoTimer.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/TestPicture.h"

#include <gmock/gmock.h>

#include <future>
#include <string>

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

TEST(Dialogs, ABoxWithALongTextOpensOnTheScreenWithItsCheckBoxAtHand)
{
    TestHost::ShowRealDialogs();
    ZoRect work;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const std::wstring text = L"The server at http://" + std::wstring(2000, L'a') + L"/ does not answer.";

    // The owner is active but mostly off the screen, or not shown yet.
    for (const bool ownerShown : {true, false})
    {
        const HWND owner = ::CreateWindowExW(0, L"STATIC", L"Owner", WS_POPUP | (ownerShown ? WS_VISIBLE : 0), -400,
                                             -300, 500, 400, nullptr, nullptr, nullptr, nullptr);
        ::SetActiveWindow(owner);
        auto user = std::async(std::launch::async, [&] {
            const HWND box = WaitForWindow(nullptr, L"Long text");
            ZoRect rect;
            ::GetWindowRect(box, &rect);
            EXPECT_EQ(work.Intersection(rect), rect) << "owner shown: " << ownerShown;
            if (ownerShown)
            {
                EXPECT_EQ(rect.TopLeft(), work.TopLeft());
            }
            TestPicture::OfScreen().SaveScreenshot(ownerShown ? L"message-box-owner-off-screen" : L"message-box");

            const HWND check = ::FindWindowExW(box, nullptr, L"Button", L"Don't show this message again");
            ZoRect checkRect;
            ::GetWindowRect(check, &checkRect);
            const bool reachable = check && ::IsWindowVisible(check) && rect.Intersection(checkRect) == checkRect;
            ::SendMessageW(check, BM_CLICK, 0, 0);
            ::PostMessageW(box, WM_COMMAND, IDNO, 0);
            return reachable;
        });
        const std::wstring key = ownerShown ? L"Shown owner" : L"Hidden owner";
        EXPECT_EQ(ZoMessageBoxYesNo(text.c_str(), L"Long text", key.c_str()), IDNO);
        ::DestroyWindow(owner);
        ASSERT_TRUE(user.get()) << "the check box, with the owner shown: " << ownerShown;
        EXPECT_EQ(ZoMessageBoxYesNo(text.c_str(), L"Long text", key.c_str()), IDNO) << "answered from memory";
    }
}

TEST(Dialogs, ANoticeShowsAfterItsDelayWhileItsThreadIsBusyAndCanBeCancelled)
{
    struct Callback final : IZoWaitMessageCallback
    {
        void OnWaitMessageCancel() override { cancelled = true; }
        ZO_DELETING_DESTRUCTOR(Callback)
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
