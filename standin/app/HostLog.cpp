#include "standin/app/HostLog.h"

#include "standin/app/HostText.h"

#include <algorithm>

namespace
{
// The users of the library's timing brackets, which log a start, the time taken and what they were handed: the edit
// control logs every character typed, and so every address that the configure dialog is given.
constexpr std::wstring_view kTracePrefixes[] = {L"ZoEditCtrl::", L"ZoSuggestion::", L"RunProgram"};
} // namespace

bool HostLog::IsTrace(std::wstring_view source)
{
    return std::ranges::any_of(kTracePrefixes,
                               [source](std::wstring_view prefix) { return source.starts_with(prefix); });
}

void HostLog::Write(std::wstring_view source, std::wstring_view text)
{
    if (IsTrace(source))
        return;
    ++m_reportCount;
    std::fprintf(m_stream, "%s: %s\n", ToUtf8(source).c_str(), ToUtf8(text).c_str());
}
