// The dialog of the built DLL, by real keys and clicks.

#include "plugin/LightingSettings.h"
#include "plugin/api/GallerionProperty.h"
#include "standin/app/HostedPlugin.h"
#include "standin/server/SimulatedServer.h"
#include "tests/plugin/ConfigureDialog.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

#include <gmock/gmock.h>

using namespace ConfigureDialog;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
// Drives the configure dialog with scripted clicks and keys against two recorded homes, the flat
// and the cabin. A test queues its steps in a ModalScript first and then opens the dialog, because
// that call holds the test until the dialog has closed. The steps check the address and status
// shown while the dialog is open. What follows the call checks what outlived it: the stored
// address, the host's entries, the message boxes and the requests that a home received.
constexpr const wchar_t* kFlatStatus = L"Status: 3 scenes and 5 devices available.";

ZoString Stored(const std::wstring& url)
{
    return ZoString(url + L'/');
}

class ConfigureDialogTest : public WindowFixture
{
protected:
    ConfigureDialogTest()
    {
        // The flat's address has to be stored before Show, which builds the list from the stored
        // server.
        SetLastSelectedServer(m_flat.GetUrl().c_str());
        m_plugin.Show({800, 600});
    }

    // Adds three steps and hands the script back for chaining. Ctrl+A selects the old address so
    // that typing replaces it instead of adding to it. The last step keeps its own copy of the
    // URL, since it runs after this function has returned and a caller may have passed a
    // temporary.
    static ModalScript& TypeAddress(ModalScript& script, const std::wstring& url)
    {
        return script.When(IsOpen, [] { TestMouse::Click(Address()); })
            .Then([] { TestKeyboard::Press('A', Modifiers::Ctrl); })
            .Then([url] { TestKeyboard::Type(url); });
    }

    static void PressEnter() { TestKeyboard::Press(VK_RETURN); }
    static void ClickOK() { TestMouse::Click(Captioned(L"OK")); }

    RecordedHome m_flat;
    // One device and one scene that sets it to 30: enough to tell this home from the flat by the
    // singular words in the status, by its one entry and by the level reached.
    RecordedHome m_cabin{{{"7", "Lantern"}}, {{"Dusk", {{"7", 30}}}}};
    HostedPlugin m_plugin;
};
} // namespace

TEST_F(ConfigureDialogTest, TheListFollowsANewServerAndTheCheckBox)
{
    ModalScript script;
    script.When(IsOpen, [&] {
        EXPECT_EQ(Address().GetText(), Stored(m_flat.GetUrl()));
        EXPECT_EQ(Status().GetText(), kFlatStatus);
    });
    TypeAddress(script, m_cabin.GetUrl())
        .Then(PressEnter)
        .Then([&] {
            // Enter in the field applies the address but must not close the dialog as OK does.
            ASSERT_TRUE(IsOpen());
            EXPECT_EQ(Address().GetText(), Stored(m_cabin.GetUrl()));
            EXPECT_EQ(Status().GetText(), L"Status: 1 scene and 1 device available.");
            TestMouse::Click(HideAllBox(), {5, 5});
        })
        .Then(ClickOK);
    m_plugin.Configure();

    EXPECT_EQ(GetLastSelectedServer(), Stored(m_cabin.GetUrl()));
    // With the two all-lights entries hidden, the scene moves up to index 0, so activating 0 sets
    // the lantern to 30.
    EXPECT_THAT(m_plugin.GetEntries(), ElementsAre(HostEntry{L"Dusk", L"Turn on Dusk"}));
    m_plugin.Activate(0);
    EXPECT_THAT(m_cabin.GetLevels(), ElementsAre(30));
    EXPECT_THAT(TestHost::GetMessageBoxes(), IsEmpty());
}

TEST_F(ConfigureDialogTest, BeforeTheNextUpdateAnEntryStillSwitchesTheSceneThatItNames)
{
    ModalScript script;
    TypeAddress(script, m_cabin.GetUrl()).Then(ClickOK);
    // Goes straight to the plug-in, so the host still holds the list that it made from the flat.
    m_plugin.GetPlugin().SetProperty(GallerionProperty::kConfigure, L"");

    // Index 2 follows the two all-lights entries and is the flat's Movie night. The request
    // carries that name although it now goes to the cabin, which has no such scene.
    m_plugin.Activate(2);
    EXPECT_EQ(m_cabin.TakeRequests().back(), "PATCH /api/v1/scenes/Movie%20night/on");
}

TEST_F(ConfigureDialogTest, ADeadAddressStaysAfterNo)
{
    const std::wstring dead = TestHttpServer::GetRefusedUrl();
    // The answer has to be waiting before the script presses Enter, because the question comes up
    // in the middle of the modal run.
    TestHost::AnswerMessageBox(IDNO);

    ModalScript script;
    TypeAddress(script, dead).Then(PressEnter).Then([&] {
        EXPECT_EQ(Address().GetText(), Stored(dead));
        EXPECT_EQ(Status().GetText(), L"This server is not responding.");
        EXPECT_THAT(TestHost::GetMessageBoxes(), SizeIs(1));
        ClickOK();
    });
    m_plugin.Configure();

    EXPECT_EQ(GetLastSelectedServer(), Stored(dead));
    // Still the one box from Enter: OK accepts the same dead address without asking again.
    EXPECT_THAT(TestHost::GetMessageBoxes(), SizeIs(1));
    // No scenes can be read from a dead server, which leaves the two all-lights entries.
    EXPECT_THAT(m_plugin.GetEntries(), SizeIs(2));
}

TEST_F(ConfigureDialogTest, AnAddressThatIsNoWebAddressIsRefusedWithoutAQuestion)
{
    ModalScript script;
    TypeAddress(script, L"file:///C:/windows/win.ini").Then(PressEnter).Then([&] {
        EXPECT_EQ(Status().GetText(), L"The server URL must begin with http:// or https://.");
        ClickOK();
    });
    m_plugin.Configure();

    // No answer was prepared either, since the address is turned down by its scheme before a
    // request or a question.
    EXPECT_THAT(TestHost::GetMessageBoxes(), IsEmpty());
    EXPECT_THAT(TestHost::GetLog(), Contains(testing::Field(&TestHost::LogLine::text,
                                                            L"file:///C:/windows/win.ini/ is not asked: not an http "
                                                            L"or https address")));
}

// After a box the focus comes back to the field, and the user leaves it again by Esc or a click.
TEST_F(ConfigureDialogTest, AnAddressIsAskedAboutAgainOnlyOnEnter)
{
    // Two answers for the two presses of Enter; leaving the field by Esc in between uses up none.
    TestHost::AnswerMessageBox(IDNO);
    TestHost::AnswerMessageBox(IDNO);
    const auto editAgain = [] { TestMouse::Click(Address()); };

    ModalScript script;
    TypeAddress(script, TestHttpServer::GetRefusedUrl())
        .Then(PressEnter)
        .Then(editAgain)
        .Then([] { TestKeyboard::Press(VK_ESCAPE); })
        .Then([] { EXPECT_THAT(TestHost::GetMessageBoxes(), SizeIs(1)); })
        .Then(editAgain)
        .Then(PressEnter)
        .Then([] {
            EXPECT_THAT(TestHost::GetMessageBoxes(), SizeIs(2));
            TestKeyboard::Press(VK_ESCAPE);
        });
    m_plugin.Configure();

    // The last Esc cancels the dialog, so the address typed is dropped and the flat's remains.
    EXPECT_EQ(GetLastSelectedServer(), Stored(m_flat.GetUrl()));
}

TEST_F(ConfigureDialogTest, ADeadAddressGivesWayToTheDefaultServerAfterYes)
{
    SimulatedHome home;
    // Must be listening before Yes is answered, as the dialog then turns to this port at once. The
    // status expected is the flat's because this home has the same number of scenes and devices.
    const SimulatedServer defaultServer(home, SimulatedServer::kDefaultPort);
    TestHost::AnswerMessageBox(IDYES);

    ModalScript script;
    TypeAddress(script, TestHttpServer::GetRefusedUrl()).Then(PressEnter).Then([&] {
        EXPECT_EQ(Address().GetText(), L"http://localhost:52125/");
        EXPECT_EQ(Status().GetText(), kFlatStatus);
        ClickOK();
    });
    m_plugin.Configure();

    EXPECT_EQ(GetLastSelectedServer(), L"http://localhost:52125/");
}

TEST_F(ConfigureDialogTest, EveryWayOfCancellingRestoresTheAddressAndStoresNothing)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [] { TestMouse::Click(Captioned(L"Cancel")); }},
        {"close box", [] { ::PostMessageW(FindHandle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Esc, of which the first only ends the editing",
         [] {
             TestKeyboard::Press(VK_ESCAPE);
             TestKeyboard::Press(VK_ESCAPE);
         }},
    };
    for (const auto& [way, cancel] : ways)
    {
        SCOPED_TRACE(way);
        ModalScript script;
        // Ticks the box as well, so that cancelling has two changes to undo: the setting and the
        // address.
        script.When(IsOpen, [] { TestMouse::Click(HideAllBox(), {5, 5}); });
        TypeAddress(script, m_cabin.GetUrl()).Then(cancel);
        m_plugin.Configure();

        EXPECT_EQ(GetLastSelectedServer(), Stored(m_flat.GetUrl()));
        EXPECT_FALSE(GetHideAllOnAndOff());
        // Two all-lights entries and the flat's three scenes. The rounds share one plug-in, so
        // this is also the state from which the next way of cancelling starts.
        EXPECT_THAT(m_plugin.GetEntries(), SizeIs(5));
    }
}
