#include "tests/abi/uihost/ArgumentStacks.h"

#include "core/Win32.h"

namespace
{
// A handler may run a modal loop of its own, with its own handlers below it.
constexpr SIZE_T kStackCommit = 64 * 1024;
constexpr SIZE_T kStackReserve = 1024 * 1024;
} // namespace

struct ArgumentStacks::PendingCall
{
    void (*call)(void*);
    void* context;
    void* caller;
    const char* top;
};

// A fiber runs one call, which parks it: the fiber returns to its caller from inside the call, never to be resumed,
// so that the frame of the call, with the arguments that it made, stays as the call left it.
void WINAPI ArgumentStacks::RunPendingCall(void* parameter)
{
    auto& pending = *static_cast<PendingCall*>(parameter);
    char marker = 0;
    pending.top = &marker;
    pending.call(pending.context);
    // A call that did not park itself leaves only this frame behind.
    ::SwitchToFiber(pending.caller);
}

void ArgumentStacks::Run(void (*call)(void*), void* context)
{
    ++m_callCount;
    if (!m_threadFiber && !::IsThreadAFiber())
        m_threadFiber = ::ConvertThreadToFiber(nullptr);

    PendingCall pending{call, context, ::GetCurrentFiber(), nullptr};
    void* const fiber = m_stackCount < kCapacity && ::IsThreadAFiber()
                            ? ::CreateFiberEx(kStackCommit, kStackReserve, 0, RunPendingCall, &pending)
                            : nullptr;
    if (!fiber)
    {
        PendingCall* const outer = m_pending;
        m_pending = nullptr;
        call(context);
        m_pending = outer;
        return;
    }

    PendingCall* const outer = m_pending;
    m_pending = &pending;
    ::SwitchToFiber(fiber);
    m_pending = outer;
    // Only now is the call over: a window that dies during it may still clear the copies that it was given.
    m_stacks[m_stackCount++] = {fiber, pending.top - kStackReserve, pending.top};
}

void ArgumentStacks::Park()
{
    if (m_pending)
        ::SwitchToFiber(m_pending->caller);
}

void ArgumentStacks::OnPointerCleared(const void* pointer)
{
    const auto* const address = static_cast<const char*>(pointer);
    for (int index = 0; index < m_stackCount; ++index)
    {
        const Stack& stack = m_stacks[index];
        if (stack.low && address >= stack.low && address < stack.high)
        {
            ++m_leftRegistered;
            return;
        }
    }
}

void ArgumentStacks::End()
{
    for (int index = 0; index < m_stackCount; ++index)
        ::DeleteFiber(m_stacks[index].fiber);
    m_stackCount = 0;
    if (m_threadFiber)
        ::ConvertFiberToThread();
    m_threadFiber = nullptr;
}

constinit ArgumentStacks g_stacks;

ArgumentStacks& GetArgumentStacks()
{
    return g_stacks;
}
