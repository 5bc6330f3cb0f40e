#pragma once

struct ZoFormatArg;

// The level of every line that this library writes.
inline constexpr int kLogLevelNormal = 1;

// The host's log. Owned by the host; usable from any thread. The cells are formatted before a call returns.
class IZoLogger
{
public:
    // `source` names the class and the operation that the line comes from.
    virtual void Log(int level, const wchar_t* source, const wchar_t* format, const ZoFormatArg* const* args,
                     int argCount) = 0;
    virtual void LogAnsi(int level, const wchar_t* source, const char* format, const ZoFormatArg* const* args,
                         int argCount) = 0;

protected:
    ~IZoLogger() = default;
};
