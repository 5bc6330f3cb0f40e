#include "core/host/ZoBoundaryGuard.h"

#include "core/host/HostServices.h"
#include "core/text/ZoString.h"

#include <exception>
#include <new>

void ZoLogBoundaryFailure(const wchar_t* operation) noexcept
{
    // Logging needs strings, whose manager guards itself as well: a failure inside the log is not logged again.
    static thread_local bool s_logging = false;
    if (s_logging)
        return;
    s_logging = true;
    try
    {
        try
        {
            throw;
        }
        catch (const std::bad_alloc&)
        {
            ZoLog(operation, L"Ended early: out of memory");
        }
        catch (const std::exception& error)
        {
            ZoString what;
            what.SetFromAnsi(error.what());
            ZoLog(operation, L"Ended early: %s", what);
        }
        catch (...)
        {
            ZoLog(operation, L"Ended early by an unknown exception");
        }
    }
    catch (...)
    {
        // Nothing is left to report it with; the operation has failed already.
    }
    s_logging = false;
}
