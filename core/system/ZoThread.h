#pragma once

#include "core/Win32.h"
#include "core/host/api/IMainThreadMessageManagerCallback.h"
#include "core/system/ZoUniqueHandle.h"

#include <atomic>
#include <cstdint>

// A restartable worker thread with a cooperative stop. The owning thread starts and stops it, and alone closes its
// handles; the worker only signals that it has finished. A derived class calls Stop in its own destructor, because
// its Run must have returned before its members go.
class ZoThread : public IMainThreadMessageManagerCallback
{
public:
    // As a time limit of a wait, or as the stop timeout.
    static constexpr int kNoTimeLimit = -1;
    // As the argument of Stop: use the limit given to SetStopTimeout.
    static constexpr int kDefaultTimeout = -1;
    // The number of every message that PostToMainThread posts.
    static constexpr int kPostedMessage = 1;

    ZoThread() = default;
    ZoThread(const ZoThread&) = delete;
    ZoThread& operator=(const ZoThread&) = delete;

    bool OnMessage(int message, std::int64_t param) override;
    virtual ~ZoThread();

    // A thread that is already running is left alone, and counts as started, unless a restart is asked for.
    virtual bool Start(int priority = THREAD_PRIORITY_NORMAL, bool restartIfRunning = false);
    // Asks Run to return, waits for it and answers its result. Past the time limit the thread is ended by force.
    virtual bool Stop(int timeoutMs = kDefaultTimeout);
    // Raises or withdraws the stop request without waiting.
    virtual bool SetStopFlag(bool stop);
    // Has the host deliver this thread's queued main-thread messages now.
    virtual bool DispatchPendingMessages();
    virtual bool SetPriority(int priority);
    [[nodiscard]] virtual bool IsRunning() const { return m_runningThread != nullptr; }

    virtual void WaitForExit();
    // These end on a stop request, the thread's end, the extra handle or the time limit. A worker calls them on itself
    // to sleep in a way that a stop cuts short. They return at once when the thread is not running.
    virtual void Wait(int timeoutMs, HANDLE extra = nullptr);
    virtual void WaitIndirect(int timeoutMs, const HANDLE* extra = nullptr);
    virtual void WaitPumpingMessages(int timeoutMs, const HANDLE* extra = nullptr);

    // What Run returned; false again after Stop.
    [[nodiscard]] virtual bool GetResult() const { return m_result; }
    // Null once Run has returned.
    [[nodiscard]] virtual HANDLE GetHandle() const { return m_runningThread; }
    [[nodiscard]] virtual DWORD GetThreadId() const { return m_threadId; }
    [[nodiscard]] virtual bool IsStopRequested() const { return m_stopRequested; }
    // A manual-reset event that is signalled with the stop flag; null while the thread is stopped.
    [[nodiscard]] virtual HANDLE GetStopEvent() const { return m_stopEvent.Get(); }
    // Asked before the thread is ended by force.
    virtual bool CanTerminate() { return true; }
    [[nodiscard]] virtual int GetStartCount() const { return m_startCount; }

    virtual void SetStopTimeout(int timeoutMs) { m_stopTimeoutMs = timeoutMs; }
    // Keeps COM's hidden windows served during Stop, for a worker that calls into the stopping thread's apartment.
    virtual void SetPumpMessagesWhileStopping(bool pump) { m_pumpWhileStopping = pump; }
    virtual void SetPollInterval(int intervalMs) { m_pollIntervalMs = intervalMs; }
    // Whether Stop delivers the main-thread messages that are still queued, or drops them.
    virtual void SetDispatchOnStop(bool dispatch) { m_dispatchOnStop = dispatch; }
    virtual void SetCoInitialize(bool initialize) { m_coInitialize = initialize; }

    // Has OnMainThreadMessage(kPostedMessage, param) called later on the host's main thread.
    bool PostToMainThread(std::int64_t param);

protected:
    using ExitThreadFunction = void (*)();

    // The thread's body. It should return soon after a stop is requested.
    virtual bool Run();
    virtual bool OnMainThreadMessage(int message, std::int64_t param);
    // False refuses the start.
    virtual bool OnStarting() { return true; }
    virtual bool StartThread(int priority);
    virtual void CloseThreadHandle(HANDLE thread);
    // The routine that the worker calls last, when the object may already be gone.
    [[nodiscard]] virtual ExitThreadFunction GetExitThreadFunction() const;

private:
    // How long a wait for the thread to end sleeps between looks, and between pumps of the main thread's messages.
    static constexpr int kDefaultPollIntervalMs = 20;

    static unsigned __stdcall ThreadProcedure(void* self);

    void WaitUntilFinished(int timeoutMs);
    void PollOnce(HANDLE thread);
    void ReleaseThread();

    // The handle while Run has not returned. Clearing it is the worker's last access to the object.
    std::atomic<HANDLE> m_runningThread = nullptr;
    // The same handle, open until Stop has seen the thread end.
    HANDLE m_ownedThread = nullptr;
    std::atomic<bool> m_stopRequested = false;
    ZoHandle m_stopEvent;
    int m_stopTimeoutMs = kNoTimeLimit;
    int m_pollIntervalMs = kDefaultPollIntervalMs;
    std::atomic<int> m_startCount = 0;
    std::atomic<bool> m_result = false;
    bool m_pumpWhileStopping = false;
    bool m_dispatchOnStop = true;
    bool m_coInitialize = false;
    std::atomic<int> m_priority = THREAD_PRIORITY_NORMAL;
    DWORD m_threadId = 0;
};
