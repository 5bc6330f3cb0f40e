#include "plugin/ContainExceptions.h"

#include "core/host/HostServices.h"
#include "core/text/ZoString.h"

#include <exception>
#include <new>

void LogContainedException(const wchar_t* entry) noexcept
{
    // Logging needs memory too, and may find none left.
    try
    {
        try
        {
            throw;
        }
        catch (const std::bad_alloc&)
        {
            ZoLog(entry, L"Ended early: out of memory");
        }
        catch (const std::exception& error)
        {
            ZoString what;
            what.SetFromAnsi(error.what());
            ZoLog(entry, L"Ended early: %s", what);
        }
        catch (...)
        {
            ZoLog(entry, L"Ended early by an unknown exception");
        }
    }
    catch (...)
    {
    }
}
