#pragma once

#include "standin/IStandInControl.h"

#include <atomic>
#include <string>

// The current observer, as the services share it. Without one, a quiet observer stands in that acts on nothing.
class ObserverLink
{
public:
    void Set(IStandInObserver* observer) { m_observer = observer ? observer : &m_quiet; }
    IStandInObserver* operator->() const { return m_observer; }

private:
    class QuietObserver final : public IStandInObserver
    {
    public:
        void OnLog(const wchar_t* source, const wchar_t* text) override
        {
            ::OutputDebugStringW((std::wstring(source) + L": " + text + L"\r\n").c_str());
        }
    };

    QuietObserver m_quiet;
    std::atomic<IStandInObserver*> m_observer = &m_quiet;
};
