/*
 * Drives application objects through DllMain, Main and WinMain and checks which of the start, run
 * and exit steps follow. A subclass adds a word to a string in each step it overrides, so one
 * comparison shows both order and repetition. The last two tests look at effects instead: window
 * classes unregistered, and the tools library loaded or unloaded.
 */
#include "core/ZoDllApp.h"

#include "core/host/ZoProductDLLs.h"

#include <gtest/gtest.h>

namespace
{
// What the application's initialisation answers.
enum class Start
{
    Succeeds,
    Fails,
};

class TracingApp final : public ZoApp
{
public:
    explicit TracingApp(Start start) : m_start(start) {}

    const std::string& GetTrace() const { return m_trace; }

    bool InitInstance() override
    {
        m_trace += "init ";
        return m_start == Start::Succeeds;
    }

    void Run() override
    {
        m_trace += "run ";
        SetExitCode(7);
    }

    bool ExitInstance() override
    {
        m_trace += "exit ";
        return ZoApp::ExitInstance();
    }

private:
    Start m_start;
    std::string m_trace;
};

// Gives the test program its own application object back.
class ZoAppTest : public testing::Test
{
protected:
    void TearDown() override { g_pApp = m_programApp; }

    const HINSTANCE m_instance = ::GetModuleHandleW(nullptr);
    // Read while the fixture is built, before a test body makes an application of its own, so it
    // still holds the program's object.
    ZoApp* const m_programApp = g_pApp;
};
} // namespace

TEST_F(ZoAppTest, OnlyTheFirstAttachStartsAndOnlyTheLastDetachEnds)
{
    TracingApp app(Start::Succeeds);
    EXPECT_TRUE(app.DllMain(m_instance, DLL_PROCESS_ATTACH, nullptr));
    // Attaches are counted: 1 from the call above, 2 after this loop's attach, back to 1 after its
    // detach, so nothing ends yet. The null handles leave the first attach's instance in place.
    for (const DWORD reason : {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH})
        EXPECT_TRUE(app.DllMain(nullptr, reason, nullptr));

    EXPECT_EQ(app.GetTrace(), "init ");
    EXPECT_EQ(GetAppInstance(), m_instance);
    EXPECT_TRUE(app.GetArguments().GetAt(0).EndsWith(L".exe"));

    app.DllMain(nullptr, DLL_PROCESS_DETACH, nullptr);
    EXPECT_EQ(app.GetTrace(), "init exit ");
}

TEST_F(ZoAppTest, AFailedStartEndsAtOnceAndAgainOnDetach)
{
    TracingApp app(Start::Fails);
    EXPECT_FALSE(app.DllMain(m_instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(app.GetTrace(), "init exit ");
    // The failed start has already run ExitInstance, so an override has to bear this second call.
    app.DllMain(m_instance, DLL_PROCESS_DETACH, nullptr);
    EXPECT_EQ(app.GetTrace(), "init exit exit ");
}

TEST_F(ZoAppTest, AProgramRunsOnlyAfterASuccessfulStart)
{
    TracingApp starting(Start::Succeeds);
    EXPECT_EQ(starting.Main(), 7);
    EXPECT_EQ(starting.GetTrace(), "init run exit ");

    TracingApp failing(Start::Fails);
    // Run sets the 7, so a start that fails leaves the exit code at 0.
    EXPECT_EQ(failing.WinMain(m_instance, nullptr, L"", SW_SHOW), 0);
    EXPECT_EQ(failing.GetTrace(), "init exit ");
}

TEST_F(ZoAppTest, ExitUnregistersTheModulesWindowClasses)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = m_instance;
    windowClass.lpszClassName = L"App test class";
    ASSERT_TRUE(::RegisterClassW(&windowClass));

    ZoApp app;
    app.AddRegisteredClass(windowClass.lpszClassName);
    app.Main();
    EXPECT_FALSE(::GetClassInfoW(m_instance, L"App test class", &windowClass));
}

TEST_F(ZoAppTest, ALibraryLoadsTheToolsUnlessItNeedsNone)
{
    struct SelfSufficientApp final : ZoDllApp
    {
        bool NeedsHostTools() override { return false; }
    };
    // With the tools unloaded first, the null below shows that InitInstance loaded nothing.
    ZoProductDLLs::UnloadAll(ZoUnloadNotice::ToTools);

    EXPECT_TRUE(SelfSufficientApp().InitInstance());
    EXPECT_EQ(ZoProductDLLs::GetTools(), nullptr);

    ZoDllApp app;
    EXPECT_TRUE(app.InitInstance());
    EXPECT_NE(ZoProductDLLs::GetTools(), nullptr);
    EXPECT_TRUE(app.ExitInstance());
    EXPECT_EQ(ZoProductDLLs::GetTools(), nullptr);
}
