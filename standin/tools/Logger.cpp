#include "standin/tools/Logger.h"

#include "core/text/ZoString.h"

void Logger::Log(int, const wchar_t* source, const wchar_t* format, const ZoFormatArg* const* args, int argCount)
{
    ZoString text;
    ZoString::FormatArgs(format, args, argCount, text);
    m_observer->OnLog(source ? source : L"", text.c_str());
}

void Logger::LogAnsi(int level, const wchar_t* source, const char* format, const ZoFormatArg* const* args, int argCount)
{
    ZoString wideFormat;
    wideFormat.SetFromAnsi(format);
    Log(level, source, wideFormat.c_str(), args, argCount);
}
