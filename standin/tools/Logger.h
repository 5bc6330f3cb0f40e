#pragma once

#include "core/host/api/IZoLogger.h"
#include "standin/tools/ObserverLink.h"

// Formats each line with the class library's own formatter and hands it to the observer.
class Logger final : public IZoLogger
{
public:
    explicit Logger(const ObserverLink& observer) : m_observer(observer) {}

    void Log(int level, const wchar_t* source, const wchar_t* format, const ZoFormatArg* const* args,
             int argCount) override;
    void LogAnsi(int level, const wchar_t* source, const char* format, const ZoFormatArg* const* args,
                 int argCount) override;

private:
    const ObserverLink& m_observer;
};
