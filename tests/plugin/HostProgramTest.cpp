// The host program's window and log, with the built DLL, by real keys.

#include "plugin/LightingSettings.h"
#include "standin/app/HostLog.h"
#include "standin/app/HostText.h"
#include "standin/app/HostWindow.h"
#include "standin/app/HostedPlugin.h"
#include "tests/plugin/ConfigureDialog.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ConfigureDialog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{
class HostProgramTest : public WindowFixture
{
protected:
    HostProgramTest() { SetLastSelectedServer(m_flat.GetUrl().c_str()); }

    // Runs the window with its dialog open over it: `whileOpen` looks at both, then the dialog is cancelled and the
    // window closed once it lists the flat's entries.
    void RunWithDialog(double scale, const std::function<void(HWND window)>& whileOpen)
    {
        HostWindow window(m_plugin, HostLights::OnAnotherServer, nullptr, scale);
        ModalScript script;
        script.When(IsOpen, [&] { whileOpen(window.GetHandle()); })
            .Then([] { TestMouse::Click(Captioned(L"Cancel")); })
            .When([&] { return m_plugin.GetEntries().size() == kFlatEntries; },
                  [&] { ::PostMessageW(window.GetHandle(), WM_CLOSE, 0, 0); });
        window.Run(/*configure=*/true);
    }

    static constexpr std::size_t kFlatEntries = 5;

    RecordedHome m_flat;
    HostedPlugin m_plugin;
};

ZoSize GetClientSize(HWND window)
{
    ZoRect rect;
    ::GetClientRect(window, &rect);
    return rect.Size();
}

ZoSize GetWindowSize(HWND window)
{
    ZoRect rect;
    ::GetWindowRect(window, &rect);
    return rect.Size();
}

// Everything that the stream holds.
std::string ReadAll(std::FILE* stream)
{
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        text += static_cast<char>(c);
    return text;
}
} // namespace

// The plug-in drops the list's connection when the dialog closes, so a list made before the dialog would be wasted.
TEST_F(HostProgramTest, WithTheDialogTheServerIsAskedOnceAtStartAndTheListFollowsIt)
{
    RunWithDialog(1, [&](HWND) {
        EXPECT_THAT(m_flat.TakeRequests(), ElementsAre("GET /api/v1/", "GET /api/v1/nodes", "GET /api/v1/scenes"));
        EXPECT_THAT(m_plugin.GetEntries(), IsEmpty());
    });
    EXPECT_THAT(m_flat.TakeRequests(), ElementsAre("GET /api/v1/", "GET /api/v1/nodes", "GET /api/v1/scenes"));
}

TEST_F(HostProgramTest, TheWindowItsListAndTheDialogAreDrawnAtTheScale)
{
    // The test display is too narrow for the window at 2.
    for (const double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        TestHost::SetScale(scale);
        const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
        RunWithDialog(scale, [&](HWND window) {
            EXPECT_EQ(GetClientSize(window), ZoSize(scaled(760), scaled(470)));
            const HWND list = ::FindWindowExW(window, nullptr, L"LISTBOX", nullptr);
            EXPECT_EQ(GetWindowSize(list), ZoSize(scaled(416), scaled(340)));
            EXPECT_EQ(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), scaled(68));
            // Its content is 400 wide at scale 1, between margins of 8.
            EXPECT_EQ(GetClientSize(FindHandle()).cx, scaled(400 + 2 * 8));
        });
    }
}

// The edit control traces every key that it is given, and so the address typed; a failed request is a failure.
TEST_F(HostProgramTest, TheLogReportsAFailedRequestAndNoTypedKey)
{
    const std::wstring dead = TestHttpServer::GetRefusedUrl();
    TestHost::AnswerMessageBox(IDNO);
    ModalScript script;
    script.When(IsOpen, [] { TestMouse::Click(Address()); })
        .Then([] { TestKeyboard::Press('A', Modifiers::Ctrl); })
        .Then([&] { TestKeyboard::Type(dead); })
        .Then([] { TestKeyboard::Press(VK_RETURN); })
        .Then([] { TestMouse::Click(Captioned(L"Cancel")); });
    m_plugin.Configure();

    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(stream);
    HostLog log(stream.get());
    const std::vector<TestHost::LogLine> lines = TestHost::GetLog();
    ASSERT_TRUE(TestHost::HasLogged(L"ZoEditCtrl::OnChar"));
    for (const TestHost::LogLine& line : lines)
        log.Write(line.source, line.text);

    const std::string reports = ReadAll(stream.get());
    EXPECT_THAT(reports, HasSubstr("AmbrelAPI::Request: GET " + ToUtf8(dead) + "/api/v1/ failed"));
    EXPECT_THAT(reports, Not(HasSubstr("ZoEditCtrl")));
    EXPECT_EQ(log.GetReportCount(), std::ranges::count(reports, '\n'));
}
