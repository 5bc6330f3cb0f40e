#pragma once

#include "core/Win32.h"

// The library's one kind of lock: a critical section, which the thread that holds it may enter again.
// Hold it with a ZoAutoLock.
class ZoCriticalSection
{
public:
    ZoCriticalSection() { ::InitializeCriticalSection(&m_section); }
    ZoCriticalSection(const ZoCriticalSection&) = delete;
    ZoCriticalSection& operator=(const ZoCriticalSection&) = delete;
    ~ZoCriticalSection() { ::DeleteCriticalSection(&m_section); }

    void Enter() { ::EnterCriticalSection(&m_section); }
    void Leave() { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

// Holds a critical section until the scope ends. A null section makes it do nothing, so that code can be written once
// for the locked and the unlocked case.
class [[nodiscard]] ZoAutoLock
{
public:
    explicit ZoAutoLock(ZoCriticalSection& section) : ZoAutoLock(&section) {}

    explicit ZoAutoLock(ZoCriticalSection* section) : m_section(section)
    {
        if (m_section)
            m_section->Enter();
    }

    ZoAutoLock(const ZoAutoLock&) = delete;
    ZoAutoLock& operator=(const ZoAutoLock&) = delete;

    ~ZoAutoLock()
    {
        if (m_section)
            m_section->Leave();
    }

private:
    ZoCriticalSection* m_section;
};
