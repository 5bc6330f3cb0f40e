#pragma once

#include <atomic>
#include <cstdio>
#include <string_view>

// The host's log as a user of the program sees it. The plug-in and its class library give every line the same level,
// so the lines are told apart by their source: the traces that the library writes as it handles input and times its
// handlers stay out of sight, and everything else reports something that went wrong. Those reports go to the stream,
// one line each, and are counted, since they decide whether a run succeeded. Usable from any thread.
class HostLog
{
public:
    // The stream is not owned.
    explicit HostLog(std::FILE* stream) : m_stream(stream) {}

    // Whether lines from this source only trace the library's work, as its edit control's handlers do for every key.
    [[nodiscard]] static bool IsTrace(std::wstring_view source);

    void Write(std::wstring_view source, std::wstring_view text);

    // The reports written so far.
    [[nodiscard]] int GetReportCount() const { return m_reportCount; }

private:
    std::FILE* m_stream;
    std::atomic<int> m_reportCount = 0;
};
