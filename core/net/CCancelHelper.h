#pragma once

#include "core/system/ZoCriticalSection.h"

#include <atomic>

// Hears of a change of the cancel flag that it has borrowed.
class ICancelHelperCallback
{
public:
    virtual bool SetCancel(bool cancel) = 0;

protected:
    ~ICancelHelperCallback() = default;
};

// A cancel flag that its owner can lend to a long operation. The borrower registers for the time of the operation, so
// that a cancel from any thread can interrupt what it is waiting for.
class CCancelHelper
{
public:
    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }

    // Changes the flag and, if it was different, tells the borrower.
    void SetCancel(bool cancel)
    {
        const ZoAutoLock lock(m_callbackLock);
        if (m_cancelled.exchange(cancel) != cancel && m_callback)
            m_callback->SetCancel(cancel);
    }

    // Changes the flag and tells nobody: for the borrower itself.
    void SetFlag(bool cancel) { m_cancelled = cancel; }

    // Waits for a notice in progress, so a borrower that has withdrawn may be destroyed.
    void SetCallback(ICancelHelperCallback* callback)
    {
        const ZoAutoLock lock(m_callbackLock);
        m_callback = callback;
    }

private:
    std::atomic<bool> m_cancelled = false;
    ZoCriticalSection m_callbackLock;
    ICancelHelperCallback* m_callback = nullptr;
};
