#pragma once

#include <utility>

// Keeps C++ exceptions inside the module. The host is built by another compiler and can catch none of them, so one
// that reached it would end the host: every call that comes from the host runs its work through here, and an
// exception, such as memory running out, ends that call as a failure and leaves a line in the host's log.

// Logs the exception being handled; call it only inside a catch block.
void LogContainedException(const wchar_t* entry) noexcept;

// Answers what `work` answers, or `failed` when it throws.
template <typename Result, typename Work>
Result ContainExceptions(const wchar_t* entry, Result failed, Work&& work) noexcept
{
    try
    {
        return std::forward<Work>(work)();
    }
    catch (...)
    {
        LogContainedException(entry);
        return failed;
    }
}

template <typename Work>
void ContainExceptions(const wchar_t* entry, Work&& work) noexcept
{
    try
    {
        std::forward<Work>(work)();
    }
    catch (...)
    {
        LogContainedException(entry);
    }
}
