#include "core/host/HostServices.h"
#include "core/host/HostSettings.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/host/ZoDllBuffer.h"
#include "core/host/ZoDllString.h"
#include "core/host/ZoMessageBox.h"
#include "core/host/ZoScopedTimingLog.h"
#include "core/host/ZoTranslate.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(ZoDllString, TheHostFillsTheStringInPlaceButNotItsCopies)
{
    const ZoString original = L"original";
    ZoString text = original;
    ZoDllString lent(text);

    lent.GetBuffer(20, /*keepContents=*/true)[4] = L'\0';
    lent.ReleaseBuffer(-1);
    EXPECT_EQ(text, L"orig");
    EXPECT_EQ(original, L"original");

    lent.SetString(L"abcdef", 3);
    EXPECT_STREQ(lent.GetString(), L"abc");
    lent.SetString(L"abcdef", -1);
    EXPECT_EQ(text, L"abcdef");
    lent.SetString(nullptr, 3);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(lent.GetBuffer(std::int64_t{1} << 32, /*keepContents=*/false), nullptr);
}

// Without the host's libraries a service that the product cannot do without ends the process at once, with the code
// of a fast failure, instead of handing out a null reference (which would end it later with an access violation).
TEST(HostServicesDeathTest, AMissingRequiredServiceEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kFailFastStatus = static_cast<int>(0xC0000602);
    EXPECT_EXIT(
        {
            TestHost::RemoveHostLibraries();
            (void)GetHostDialogs();
        },
        testing::ExitedWithCode(kFailFastStatus), "");
    EXPECT_EXIT(
        {
            TestHost::RemoveHostLibraries();
            (void)GetHostFontFactory();
        },
        testing::ExitedWithCode(kFailFastStatus), "");
}

TEST(ZoBoundaryGuard, AFailureBecomesTheOperationsAnswerAndALogLine)
{
    TestHost::Reset();
    EXPECT_EQ(ZoGuardBoundary(L"Test::Fill", -1, []() -> int { throw std::bad_alloc(); }), -1);
    EXPECT_TRUE(TestHost::HasLogged(L"Test::Fill", L"out of memory"));
    EXPECT_EQ(ZoGuardBoundary(L"Test::Fill", -1, [] { return 3; }), 3);
    bool ran = false;
    ZoGuardBoundary(L"Test::Run", [&] {
        ran = true;
        throw std::runtime_error("refused");
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(TestHost::HasLogged(L"Test::Run", L"Ended early: refused"));
}

TEST(ZoDllBuffer, ShrinksWithoutFreeing)
{
    ZoBuffer buffer;
    ZoDllBuffer lent(buffer);
    EXPECT_EQ(lent.GetData(), nullptr);
    lent.SetSize(100);
    EXPECT_EQ(buffer.GetSize(), 100);
    lent.SetSize(-5);
    EXPECT_EQ(lent.GetSize(), 0);
    EXPECT_NE(lent.GetData(), nullptr);
}

TEST(HostSettings, ReadsStoredValuesAndFallsBackOnDefaults)
{
    {
        const HostSettingsKey key = OpenHostSettings(kHostPropertiesKey);
        key->WriteString(L"Text", L"stored");
        key->WriteInt(L"Number", 5);
        EXPECT_EQ(GetHostSettingString(key, L"Text", L"default"), L"stored");
        EXPECT_EQ(GetHostSettingString(key, L"Missing", L"default"), L"default");
        EXPECT_EQ(GetHostSettingInt(key, L"Number", -1), 5);
        EXPECT_EQ(GetHostSettingInt(OpenHostSettings(kHostPropertiesKey, ZoSettingsScope::Registration), L"Number", -1),
                  -1);
    }

    TestHost::RemoveHostLibraries();
    const HostSettingsKey none = OpenHostSettings(kHostPropertiesKey);
    EXPECT_EQ(GetHostSettingString(none, L"Text", L"default"), L"default");
    EXPECT_EQ(GetHostSettingInt(none, L"Number", -1), -1);
}

TEST(ZoTranslate, UsesTheTranslatorWhenThereIsOne)
{
    TestHost::AddTranslation(L"matches", L"Treffer");
    TestHost::AddTranslation(L"", L"never asked for");
    EXPECT_EQ(GetMatchCountText(0), L"0 Treffer");
    EXPECT_EQ(GetMatchCountText(1), L"1 match");
    EXPECT_EQ(ZoTranslate(L""), L"");

    TestHost::Withhold(StandInService::Translator);
    EXPECT_EQ(ZoTranslate(L"matches"), L"matches");
}

TEST(ZoMessageBox, AQuestionAnswersTheButton)
{
    TestHost::AnswerMessageBox(IDYES);
    EXPECT_EQ(ZoMessageBoxYesNo(L"Again?", L"Caption"), IDYES);
    EXPECT_EQ(ZoMessageBoxYesNo(L"Again?", L"Caption", L"AskKey"), IDNO);

    const TestHost::ShownMessageBox box = TestHost::GetMessageBoxes().at(1);
    EXPECT_EQ(box.text, L"Again?");
    EXPECT_EQ(box.caption, L"Caption");
    EXPECT_EQ(box.dontShowKey, L"AskKey");
    EXPECT_TRUE(box.isQuestion);
    EXPECT_THAT(box.buttons, ElementsAre(L"Yes", L"No"));
}

TEST(ZoMessageBox, ANoticeCanBeTurnedOffUnderItsKey)
{
    TestHost::AnswerMessageBox(IDOK, /*tickDontShowAgain=*/true);
    ZoMessageBox(L"Notice", L"Caption", L"NoticeKey");
    ZoMessageBox(L"Notice", L"Caption", L"NoticeKey");

    const auto boxes = TestHost::GetMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].isQuestion);
    EXPECT_THAT(boxes[0].buttons, ElementsAre(L"OK"));
}

TEST(ZoScopedTimingLog, ReportsAResultOnceOneIsSet)
{
    ZoScopedTimingLog(L"Slow").SetResult(-3);
    EXPECT_TRUE(TestHost::HasLogged(L"Slow", L"Start"));
    EXPECT_TRUE(TestHost::HasLogged(L"Slow", L"Finish (result: -3) ("));
}
