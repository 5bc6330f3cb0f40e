#pragma once

// Makes calls on stacks of their own, each kept until the host ends. A window event takes its weak pointer by value,
// as the address of a copy that the caller makes and the handler is to destroy. Made on such a stack, a copy that the
// handler left registered with its window stays where it was made, so that the window's death still reaches it, and
// is counted, instead of writing into a stack that has since been used again.
class ArgumentStacks
{
public:
    constexpr ArgumentStacks() = default;
    ArgumentStacks(const ArgumentStacks&) = delete;
    ArgumentStacks& operator=(const ArgumentStacks&) = delete;

    // Runs the call at once on a new stack; on the caller's own when no stack can be had. The call ends with Park.
    void Run(void (*call)(void* context), void* context);
    // Returns from the running call to its caller, leaving the frame that calls this as it is.
    void Park();

    // Told by a weak pointer whose window died: a pointer on the stack of a finished call is one that was left behind.
    void OnPointerCleared(const void* pointer);

    // Frees the stacks. No window may outlive this, since none may hold a probe on them.
    void End();

    [[nodiscard]] int GetCallCount() const { return m_callCount; }
    [[nodiscard]] int GetLeftRegistered() const { return m_leftRegistered; }

private:
    static constexpr int kCapacity = 1024;

    struct PendingCall;

    static void __stdcall RunPendingCall(void* parameter);

    struct Stack
    {
        void* fiber;
        const char* low;
        const char* high;
    };

    void* m_threadFiber = nullptr;
    PendingCall* m_pending = nullptr;
    Stack m_stacks[kCapacity] = {};
    int m_stackCount = 0;
    int m_callCount = 0;
    int m_leftRegistered = 0;
};

// The one set of stacks of the host's user-interface thread.
ArgumentStacks& GetArgumentStacks();
