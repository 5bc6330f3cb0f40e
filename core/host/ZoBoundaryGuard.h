#pragma once

#include "core/ZoBoundary.h"

#include <type_traits>

// Runs an operation that another module called, so that no C++ exception leaves this library: the host is built by
// another compiler, whose exceptions are not ours, and one unwinding through its frames would end the process. A
// failure, most often memory that ran out, is logged, and the caller gets the operation's answer for a failure.

// Logs the exception being handled, as the operation's failure; call it only inside a catch block. It never throws,
// even when the log needs memory that is not there.
void ZoLogBoundaryFailure(const wchar_t* operation) noexcept;

// Answers what `body` answers, or `failed` when it throws.
template <class Operation, class Result = std::invoke_result_t<Operation&>>
requires(!std::is_void_v<Result>) Result ZoGuardBoundary(const wchar_t* operation, Result failed, Operation&& body)
noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        ZoLogBoundaryFailure(operation);
        return failed;
    }
}

template <class Operation>
requires std::is_void_v<std::invoke_result_t<Operation&>>
void ZoGuardBoundary(const wchar_t* operation, Operation&& body) noexcept
{
    try
    {
        body();
    }
    catch (...)
    {
        ZoLogBoundaryFailure(operation);
    }
}

// Constructs a class result that another module asked for in its storage (core/ZoBoundary.h), or, when making it
// fails, the empty value in its place, which takes no memory: the caller destroys whatever it gets back.
template <class T, class Make>
T* ZoGuardResult(const wchar_t* operation, T* result, Make&& make) noexcept
{
    try
    {
        return ZoReturn(result, make());
    }
    catch (...)
    {
        ZoLogBoundaryFailure(operation);
        return ZoReturn(result);
    }
}
