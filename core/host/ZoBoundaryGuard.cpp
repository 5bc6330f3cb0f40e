#include "core/host/ZoBoundaryGuard.h"

#include "core/host/HostServices.h"

void ZoLogBoundaryFailure(const wchar_t* operation, const char* what) noexcept
{
    try
    {
        ZoLog(operation, L"Failed: %s", what);
    }
    catch (...)
    {
        // Nothing is left to report it with; the operation has failed already.
    }
}
