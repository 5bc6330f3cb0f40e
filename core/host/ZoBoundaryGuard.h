#pragma once

#include <exception>
#include <type_traits>
#include <utility>

// Runs an operation that another module called, so that no C++ exception leaves this library: the host is built by
// another compiler, whose exceptions are not ours, and one unwinding through its frames would end the process. A
// failure, most often memory that ran out, is logged, and the caller gets the operation's answer for a failure.

// Writes the line; it never throws, even when the log cannot be written.
void ZoLogBoundaryFailure(const wchar_t* operation, const char* what) noexcept;

template <class Operation, class Result = std::invoke_result_t<Operation&>>
requires(!std::is_void_v<Result>) Result ZoGuardBoundary(const wchar_t* operation, Result failed, Operation&& body)
noexcept
{
    try
    {
        return body();
    }
    catch (const std::exception& error)
    {
        ZoLogBoundaryFailure(operation, error.what());
    }
    catch (...)
    {
        ZoLogBoundaryFailure(operation, "an unknown exception");
    }
    return failed;
}

template <class Operation>
requires std::is_void_v<std::invoke_result_t<Operation&>>
void ZoGuardBoundary(const wchar_t* operation, Operation&& body) noexcept
{
    ZoGuardBoundary(operation, true, [&] {
        body();
        return true;
    });
}
