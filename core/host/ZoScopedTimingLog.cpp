#include "core/host/ZoScopedTimingLog.h"

#include "core/host/HostServices.h"

ZoScopedTimingLog::ZoScopedTimingLog(const wchar_t* name) : m_name(name)
{
    Write("Start");
}

ZoScopedTimingLog::~ZoScopedTimingLog()
{
    if (!m_enabled)
        return;

    const auto elapsedMs = static_cast<std::int64_t>(m_timer.GetElapsedMs());
    if (m_result)
        Write("Finish (result: %d) (%d ms)", *m_result, elapsedMs);
    else
        Write("Finish (%d ms)", elapsedMs);
}

void ZoScopedTimingLog::WriteCells(const char* format, const Cells& cells) const
{
    if (IZoLogger* logger = GetHostLogger())
        logger->LogAnsi(kLogLevelNormal, GetName(), format, cells.GetCells(), cells.GetCount());
}
