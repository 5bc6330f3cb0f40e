// The host program's log, with the built DLL, by real keys.

#include "plugin/LightingSettings.h"
#include "standin/app/HostLog.h"
#include "standin/app/HostText.h"
#include "standin/app/HostedPlugin.h"
#include "tests/plugin/ConfigureDialog.h"
#include "tests/plugin/RecordedHome.h"
#include "tests/support/TestHost.h"
#include "tests/support/window/WindowFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace ConfigureDialog;
using testing::HasSubstr;
using testing::Not;

namespace
{
class HostProgramTest : public WindowFixture
{
protected:
    HostProgramTest() { SetLastSelectedServer(m_flat.GetUrl().c_str()); }

    RecordedHome m_flat;
    HostedPlugin m_plugin;
};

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
