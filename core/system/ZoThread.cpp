#include "core/system/ZoThread.h"

#include "core/host/HostServices.h"
#include "core/host/ZoBoundaryGuard.h"
#include "core/system/ZoComInitializer.h"
#include "core/system/ZoKernel32Functions.h"
#include "core/system/ZoTimer.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <process.h>
#include <utility>

namespace
{
constexpr DWORD kIdleSleepMs = 100;
constexpr int kLivenessCheckAfterMs = 1000;
constexpr DWORD kCancelledIoGraceMs = 100;
constexpr DWORD kTerminatedExitCode = 1;
// A thread cannot end while another holds the loader lock, as the caller does when it stops one from DllMain.
constexpr DWORD kThreadEndLimitMs = 1000;

// What a wait on a thread object waits for.
struct WaitObjects
{
    WaitObjects(HANDLE stopEvent, HANDLE thread, const HANDLE* extra) : handles{stopEvent, thread}
    {
        if (extra && *extra)
            handles[count++] = *extra;
    }

    std::array<HANDLE, 3> handles;
    DWORD count = 2;
};

bool CancelBlockedIo(HANDLE thread)
{
    const ZoKernel32Functions kernel32;
    return (kernel32.CancelSynchronousIo != nullptr) && (kernel32.CancelSynchronousIo(thread) != 0);
}

void DispatchQueuedMessages()
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0)
        GetHostMessagePump().DispatchMessage(message);
}
} // namespace

ZoThread::~ZoThread()
{
    ZoThread::Stop();
}

bool ZoThread::OnMessage(int message, std::int64_t param)
{
    // Delivered from inside the host's message service.
    return ZoGuardBoundary(L"ZoThread::OnMessage", false, [&] { return OnMainThreadMessage(message, param); });
}

bool ZoThread::Start(int priority, bool restartIfRunning)
{
    m_priority = priority;
    if (IsRunning() && !restartIfRunning)
        return true;

    Stop();
    // One of the messages that the stop delivered has started the thread already.
    if (IsRunning())
        return true;

    SetStopFlag(false);
    if (!OnStarting())
        return false;

    m_stopEvent.Reset(::CreateEventW(nullptr, /*bManualReset=*/TRUE, /*bInitialState=*/FALSE, nullptr));
    if (!StartThread(priority))
        return false;
    ++m_startCount;
    return true;
}

bool ZoThread::Stop(int timeoutMs)
{
    const int startCount = m_startCount;
    if (startCount < 1)
        return true;

    if (!m_stopRequested || !m_stopEvent)
        SetStopFlag(true);
    WaitUntilFinished(timeoutMs == kDefaultTimeout ? m_stopTimeoutMs : timeoutMs);
    ReleaseThread();

    const bool result = m_result;
    if (m_dispatchOnStop)
        DispatchPendingMessages();
    // A message's handler may start the thread again; the state below is then the new run's.
    if (m_startCount != startCount)
        return result;

    if (IMainThreadMessageManager* messages = GetHostMainThreadMessages())
        messages->Unregister(this);
    m_stopEvent.Reset();
    m_result = false;
    m_threadId = 0;
    return result;
}

bool ZoThread::SetStopFlag(bool stop)
{
    m_stopRequested = stop;
    if (m_stopEvent)
        stop ? ::SetEvent(m_stopEvent.Get()) : ::ResetEvent(m_stopEvent.Get());
    return true;
}

bool ZoThread::DispatchPendingMessages()
{
    IMainThreadMessageManager* messages = GetHostMainThreadMessages();
    return (messages != nullptr) && messages->DispatchPending(this);
}

bool ZoThread::PostToMainThread(std::int64_t param)
{
    IMainThreadMessageManager* messages = GetHostMainThreadMessages();
    return (messages != nullptr) && messages->PostMessage(this, kPostedMessage, param);
}

bool ZoThread::SetPriority(int priority)
{
    const HANDLE thread = m_runningThread;
    return (thread != nullptr) && (::SetThreadPriority(thread, priority) != 0);
}

void ZoThread::WaitForExit()
{
    if (const HANDLE thread = m_runningThread)
        ::WaitForSingleObject(thread, INFINITE);
}

void ZoThread::Wait(int timeoutMs, HANDLE extra)
{
    WaitIndirect(timeoutMs, &extra);
}

void ZoThread::WaitIndirect(int timeoutMs, const HANDLE* extra)
{
    if (const HANDLE thread = m_runningThread)
    {
        const WaitObjects objects(GetStopEvent(), thread, extra);
        ::WaitForMultipleObjects(objects.count, objects.handles.data(), /*bWaitAll=*/FALSE, timeoutMs);
    }
}

void ZoThread::WaitPumpingMessages(int timeoutMs, const HANDLE* extra)
{
    const ZoTimer timer;
    int remainingMs = timeoutMs;
    // The handles are read afresh each round, because a dispatched message may stop the thread and close them.
    while (const HANDLE thread = m_runningThread)
    {
        const WaitObjects objects(GetStopEvent(), thread, extra);
        const DWORD wokenBy = ::MsgWaitForMultipleObjects(objects.count, objects.handles.data(), /*fWaitAll=*/FALSE,
                                                          remainingMs, QS_ALLINPUT);
        if (wokenBy != WAIT_OBJECT_0 + objects.count)
            return;

        DispatchQueuedMessages();
        if (timeoutMs == kNoTimeLimit)
            continue;
        remainingMs = timeoutMs - static_cast<int>(std::lround(timer.GetElapsedMs()));
        if (remainingMs <= 0)
            return;
    }
}

bool ZoThread::Run()
{
    while (!IsStopRequested())
        ::Sleep(kIdleSleepMs);
    return true;
}

bool ZoThread::OnMainThreadMessage(int /*message*/, std::int64_t /*param*/)
{
    return false;
}

bool ZoThread::StartThread(int priority)
{
    // Suspended, so that the body finds its handle and id in place.
    unsigned threadId = 0;
    m_ownedThread =
        reinterpret_cast<HANDLE>(::_beginthreadex(nullptr, 0, ThreadProcedure, this, CREATE_SUSPENDED, &threadId));
    m_runningThread = m_ownedThread;
    if (!m_ownedThread)
    {
        ZoLog(L"ZoThread::StartThread", L"Error starting thread, errno=%d", errno);
        return false;
    }

    m_threadId = threadId;
    if (priority != THREAD_PRIORITY_NORMAL)
        ::SetThreadPriority(m_ownedThread, priority);
    ::ResumeThread(m_ownedThread);
    return true;
}

void ZoThread::CloseThreadHandle(HANDLE thread)
{
    ::CloseHandle(thread);
}

ZoThread::ExitThreadFunction ZoThread::GetExitThreadFunction() const
{
    return [] { ::_endthreadex(0); };
}

unsigned __stdcall ZoThread::ThreadProcedure(void* self)
{
    ZoThread& thread = *static_cast<ZoThread*>(self);
    const ExitThreadFunction exitThread = thread.GetExitThreadFunction();
    {
        const ZoComInitializer com(thread.m_coInitialize ? ZoComInitializer::Kind::Com : ZoComInitializer::Kind::None);
        thread.m_result = thread.Run();
    }
    thread.m_runningThread = nullptr;
    exitThread();
    return 0;
}

void ZoThread::WaitUntilFinished(int timeoutMs)
{
    const ZoTimer timer;
    bool mayCancelIo = true;
    while (const HANDLE thread = m_runningThread)
    {
        const auto elapsedMs = static_cast<std::int64_t>(timer.GetElapsedMs());
        if (timeoutMs >= 0 && elapsedMs > timeoutMs && CanTerminate())
        {
            ZoLog(L"ZoThread::Stop", L"Hard killing thread (handle=%x), it exceeded timeout=%d MS", thread, timeoutMs);
            if (std::exchange(mayCancelIo, false) && CancelBlockedIo(thread))
            {
                ::WaitForSingleObject(thread, kCancelledIoGraceMs);
                continue;
            }
            ::TerminateThread(thread, kTerminatedExitCode);
            m_runningThread = nullptr;
        }
        else if (elapsedMs > kLivenessCheckAfterMs && ::GetThreadPriority(thread) == THREAD_PRIORITY_ERROR_RETURN)
        {
            const DWORD error = ::GetLastError();
            ZoLog(L"ZoThread::Stop", L"GetThreadPriority returned error, errno=%d", error);
            // Somebody else has closed the handle, so it is not ours to close.
            m_ownedThread = nullptr;
            m_runningThread = nullptr;
        }
        else
        {
            PollOnce(thread);
        }
    }
}

void ZoThread::PollOnce(HANDLE thread)
{
    const DWORD outcome = ::WaitForSingleObject(thread, m_pollIntervalMs);
    // A thread that was killed, as all are when the process exits, never reports that it has finished.
    if (outcome == WAIT_OBJECT_0)
        m_runningThread = nullptr;
    else if (outcome == WAIT_FAILED)
        ::Sleep(m_pollIntervalMs);

    if (m_pumpWhileStopping && IsRunning())
        ZoPumpOleMainThreadMessages();
}

// The worker still runs this module's code for a moment after it has reported, and a terminated one dies only later.
void ZoThread::ReleaseThread()
{
    if (const HANDLE thread = std::exchange(m_ownedThread, nullptr))
    {
        ::WaitForSingleObject(thread, kThreadEndLimitMs);
        CloseThreadHandle(thread);
    }
}
