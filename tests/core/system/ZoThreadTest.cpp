/*
 * Drives ZoThread through real worker threads: starting, restarting, stopping, waiting and passing
 * messages to the main thread. ScriptedThread lets each test supply the body and the answers to
 * the virtual hooks, and it records what the main thread receives and how often a handle is
 * closed. Events and signalling windows fix the order between worker and test where it matters.
 * The body's return value comes back through GetResult and Stop, so many checks on Stop are really
 * checks on what the worker saw.
 */
#include "core/system/ZoThread.h"

#include "core/system/ZoTimer.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

using testing::ElementsAre;

namespace
{
// Bounds the waits that are expected to succeed, so a fault fails the test instead of hanging it.
constexpr DWORD kPatienceMs = 20000;

ZoHandle MakeEvent()
{
    // Manual reset keeps the event signalled after a wait, so one SetEvent can end several waits
    // in a row.
    return ZoHandle(::CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr));
}

bool IsSignalled(const ZoHandle& object, DWORD waitMs = 0)
{
    return ::WaitForSingleObject(object.Get(), waitMs) == WAIT_OBJECT_0;
}

// Gives the test a handle of its own, which stays usable after Stop has closed the thread's. It
// must be called while the thread runs, because GetThreadId returns 0 after a stop.
ZoHandle OpenWorker(const ZoThread& thread)
{
    return ZoHandle(::OpenThread(THREAD_ALL_ACCESS, FALSE, thread.GetThreadId()));
}

// Returns true only if the wait ended with a stop request, so a true Stop shows that the worker
// left by itself.
bool SleepUntilStopped(ZoThread& self)
{
    self.Wait(ZoThread::kNoTimeLimit);
    return self.IsStopRequested();
}

struct ScriptedThread : ZoThread
{
    explicit ScriptedThread(std::function<bool(ZoThread&)> threadBody) : body(std::move(threadBody)) {}
    // The worker calls Run and uses the members below, so it has to be stopped here, before they
    // are destroyed.
    ~ScriptedThread() override { Stop(); }

    bool Run() override { return body(*this); }
    bool OnStarting() override { return mayStart; }
    bool CanTerminate() override { return canTerminate(); }

    bool OnMainThreadMessage(int message, std::int64_t param) override
    {
        EXPECT_EQ(message, 1);
        received.push_back(param);
        // The flag is cleared before Start is called, so one message restarts the thread and later
        // ones do not.
        if (std::exchange(restartOnMessage, false))
            Start();
        return true;
    }

    void CloseThreadHandle(HANDLE thread) override
    {
        ++closeCount;
        EXPECT_TRUE(::CloseHandle(thread));
    }

    std::function<bool(ZoThread&)> body;
    std::function<bool()> canTerminate = [] { return true; };
    bool mayStart = true;
    bool restartOnMessage = false;
    std::vector<std::int64_t> received;
    int closeCount = 0;
};

bool PostTwice(ZoThread& self)
{
    return self.PostToMainThread(10) && self.PostToMainThread(20);
}

// A message-only window whose WM_APP signals the event in its parameter.
ZoUniqueHandle<HWND, ::DestroyWindow> MakeSignallingWindow(const wchar_t* className)
{
    WNDCLASSW windowClass{};
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    // The window procedure runs on the thread that made the window, and only when that thread
    // dispatches messages.
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM event, LPARAM param) -> LRESULT {
        return message == WM_APP ? ::SetEvent(reinterpret_cast<HANDLE>(event))
                                 : ::DefWindowProcW(window, message, event, param);
    };
    ::RegisterClassW(&windowClass);
    return ZoUniqueHandle<HWND, ::DestroyWindow>(
        ::CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr));
}

// A body that cannot finish before the window's thread has dispatched a message.
std::function<bool(ZoThread&)> CallInto(HWND window)
{
    return [window](ZoThread&) {
        const ZoHandle answered = MakeEvent();
        ::PostMessageW(window, WM_APP, reinterpret_cast<WPARAM>(answered.Get()), 0);
        return IsSignalled(answered, kPatienceMs);
    };
}
} // namespace

TEST(ZoThread, StartsOnceUnlessRestartedAndStopsCooperatively)
{
    ScriptedThread thread(SleepUntilStopped);
    EXPECT_TRUE(thread.Stop());
    EXPECT_FALSE(thread.SetPriority(THREAD_PRIORITY_LOWEST));

    ASSERT_TRUE(thread.Start(THREAD_PRIORITY_LOWEST));
    EXPECT_EQ(::GetThreadPriority(thread.GetHandle()), THREAD_PRIORITY_LOWEST);
    // Taken before the restart, so that the old worker can still be checked once the object has
    // moved on to the next one.
    const ZoHandle first = OpenWorker(thread);
    EXPECT_TRUE(thread.Start());
    EXPECT_EQ(thread.GetStartCount(), 1);

    EXPECT_TRUE(thread.Start(THREAD_PRIORITY_NORMAL, /*restartIfRunning=*/true));
    // A zero wait suffices: Start must not return from a restart before the old worker has ended.
    EXPECT_TRUE(IsSignalled(first));
    EXPECT_FALSE(thread.IsStopRequested());
    EXPECT_EQ(thread.GetStartCount(), 2);

    EXPECT_TRUE(thread.Stop());
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.GetStopEvent(), nullptr);
    EXPECT_EQ(thread.GetThreadId(), 0u);
}

TEST(ZoThread, OnStartingMayRefuse)
{
    ScriptedThread thread(SleepUntilStopped);
    thread.mayStart = false;
    EXPECT_FALSE(thread.Start());
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.GetStartCount(), 0);
}

TEST(ZoThread, KeepsTheResultUntilStoppedAndClosesEachHandleOnce)
{
    constexpr int kRuns = 50;
    bool result = false;
    ScriptedThread thread([&](ZoThread&) { return result; });
    for (int run = 0; run < kRuns; ++run)
    {
        // Alternates between true and false, so a result left over from the previous run would be
        // noticed.
        result = !result;
        ASSERT_TRUE(thread.Start());
        thread.WaitForExit();
        EXPECT_EQ(thread.GetResult(), result);
        EXPECT_EQ(thread.Stop(), result);
        EXPECT_FALSE(thread.GetResult());
    }
    EXPECT_EQ(thread.closeCount, kRuns);
}

TEST(ZoThread, EndsABodyThatIgnoresTheStopByForceOnceAllowed)
{
    const ZoHandle running = MakeEvent();
    ScriptedThread thread([&](ZoThread&) {
        ::SetEvent(running.Get());
        // A non-alertable endless sleep never looks at the stop event, so the body cannot return.
        return ::SleepEx(INFINITE, FALSE) == 0;
    });
    int asked = 0;
    // Refuses three times and agrees on the fourth, which shows that Stop keeps asking until force
    // is allowed.
    thread.canTerminate = [&] { return ++asked > 3; };
    thread.SetStopTimeout(0);
    thread.Start();
    const ZoHandle worker = OpenWorker(thread);
    // Without this wait Stop could act before the body was entered, and its refusal to end would
    // go untested.
    ASSERT_TRUE(IsSignalled(running, kPatienceMs));

    EXPECT_FALSE(thread.Stop());

    DWORD exitCode = 0;
    ::GetExitCodeThread(worker.Get(), &exitCode);
    // The worker has no exit code of its own, so the 1 comes from its termination.
    EXPECT_EQ(exitCode, 1u);
    EXPECT_GT(asked, 3);
    EXPECT_EQ(thread.closeCount, 1);
    EXPECT_TRUE(TestHost::HasLogged(L"ZoThread::Stop", L"it exceeded timeout=0 MS"));
}

TEST(ZoThread, CancelsBlockedInputBeforeItResortsToForce)
{
    ZoHandle readEnd;
    ZoHandle writeEnd;
    ASSERT_TRUE(::CreatePipe(readEnd.Receive(), writeEnd.Receive(), nullptr, 0));
    ScriptedThread thread([&](ZoThread&) {
        char byte = 0;
        DWORD count = 0;
        // True only if the read was cancelled. The write end stays open and nothing is written, so
        // the read can end in no other normal way.
        return !::ReadFile(readEnd.Get(), &byte, 1, &count, nullptr) && ::GetLastError() == ERROR_OPERATION_ABORTED;
    });
    // One attempt only, so that a worker that is slow to wind down is not terminated after all.
    bool askedBefore = false;
    thread.canTerminate = [&] { return !std::exchange(askedBefore, true); };
    thread.Start();

    EXPECT_TRUE(thread.Stop(/*timeoutMs=*/1000));
}

TEST(ZoThread, DoesNotWaitForAThreadThatDiedWithoutReporting)
{
    // ExitThread leaves without returning a result, so Stop has to notice the dead thread itself,
    // report false and still close the handle.
    ScriptedThread thread([](ZoThread&) -> bool { ::ExitThread(0); });
    thread.Start();
    EXPECT_FALSE(thread.Stop());
    EXPECT_EQ(thread.closeCount, 1);
}

TEST(ZoThread, StopDeliversOrDropsWhatIsStillQueued)
{
    ScriptedThread thread(PostTwice);
    thread.Start();
    EXPECT_TRUE(thread.Stop());
    EXPECT_THAT(thread.received, ElementsAre(10, 20));

    thread.SetDispatchOnStop(false);
    thread.Start();
    EXPECT_TRUE(thread.Stop());
    // Nothing is left to dispatch: the second pair was dropped by Stop, not merely held back, so
    // received still has just 10 and 20.
    EXPECT_FALSE(thread.DispatchPendingMessages());
    EXPECT_THAT(thread.received, ElementsAre(10, 20));

    TestHost::Withhold(StandInService::MainThreadMessages);
    EXPECT_FALSE(thread.PostToMainThread(30));
}

TEST(ZoThread, AMessageDeliveredByStopMayStartTheThreadAgain)
{
    ScriptedThread thread(SleepUntilStopped);
    thread.Start();
    thread.PostToMainThread(1);
    // Set before Stop, which delivers the queued message, and the handler then calls Start from
    // inside that Stop.
    thread.restartOnMessage = true;

    thread.Stop();

    // The outer Stop must not clear away the thread and stop event that the nested Start has just
    // made.
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_NE(thread.GetStopEvent(), nullptr);
    EXPECT_TRUE(thread.Stop());
}

TEST(ZoThread, WaitsEndOnTheTimeLimitOrTheExtraHandle)
{
    ScriptedThread thread(SleepUntilStopped);
    thread.Start();

    const ZoTimer timer;
    thread.Wait(30);
    thread.WaitPumpingMessages(30);
    // Two waits of 30 ms make 60; asking for 50 leaves room for coarse system timing.
    EXPECT_GE(timer.GetElapsedMs(), 50);

    const ZoHandle event = MakeEvent();
    const HANDLE extra = event.Get();
    ::SetEvent(extra);
    thread.WaitIndirect(ZoThread::kNoTimeLimit, &extra);
    thread.WaitPumpingMessages(ZoThread::kNoTimeLimit, &extra);
    // The worker still runs, so it was the extra handle and not the end of the thread that ended
    // both waits.
    EXPECT_TRUE(thread.IsRunning());
}

TEST(ZoThread, APumpingWaitServesTheWorker)
{
    const auto window = MakeSignallingWindow(L"Thread test class");
    ScriptedThread thread(CallInto(window.Get()));
    thread.Start();
    // The worker waits for this thread to dispatch its message. A wait that did not pump would
    // last until the worker gave up after 20000 ms and returned false.
    thread.WaitPumpingMessages(ZoThread::kNoTimeLimit);
    EXPECT_TRUE(thread.GetResult());
}

TEST(ZoThread, StopCanServeTheWindowsOfCOM)
{
    // COM gives its own main-thread window this class name. Stop has to dispatch to it while it
    // waits, or worker and main thread would wait for each other until the worker's time ran out.
    const auto window = MakeSignallingWindow(L"OleMainThreadWndClass");
    ScriptedThread thread(CallInto(window.Get()));
    thread.SetPumpMessagesWhileStopping(true);
    thread.Start();
    EXPECT_TRUE(thread.Stop());
}

TEST(ZoThread, InitialisesCOMOnRequest)
{
    for (const bool wanted : {true, false})
    {
        ScriptedThread thread([](ZoThread&) {
            // CoInitialize returns S_FALSE if COM was already initialised on this thread and S_OK
            // if this call did it. Both count as success and need the CoUninitialize that follows.
            const bool wasInitialized = ::CoInitialize(nullptr) == S_FALSE;
            ::CoUninitialize();
            return wasInitialized;
        });
        thread.SetCoInitialize(wanted);
        thread.Start();
        EXPECT_EQ(thread.Stop(), wanted);
    }
}
