#pragma once

#include <utility>

// Runs an action when the scope ends, for state to be put back that has no handle to hold:
//     const ZoScopeExit restore([&] { ::RestoreDC(dc, saved); });
template <typename Action>
class [[nodiscard]] ZoScopeExit
{
public:
    explicit ZoScopeExit(Action action) : m_action(std::move(action)) {}
    ZoScopeExit(const ZoScopeExit&) = delete;
    ZoScopeExit& operator=(const ZoScopeExit&) = delete;

    ~ZoScopeExit()
    {
        if (m_armed)
            m_action();
    }

    void Dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};
