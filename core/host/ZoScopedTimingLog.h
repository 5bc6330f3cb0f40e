#pragma once

#include "core/system/ZoTimer.h"
#include "core/text/ZoString.h"

#include <optional>

// Brackets a slow operation in the host's log: "Start" on construction, and the time taken on destruction. Its name
// serves as the source of the operation's other log lines.
class ZoScopedTimingLog
{
public:
    explicit ZoScopedTimingLog(const wchar_t* name);
    ZoScopedTimingLog(const ZoScopedTimingLog&) = delete;
    ZoScopedTimingLog& operator=(const ZoScopedTimingLog&) = delete;
    ~ZoScopedTimingLog();

    [[nodiscard]] const wchar_t* GetName() const { return m_name.c_str(); }
    // Reported in the closing line.
    void SetResult(int result) { m_result = result; }
    // A disabled log writes no closing line.
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    // Writes one more line under the log's name.
    template <typename... Args>
    void Write(const char* format, const Args&... args) const
    {
        WriteCells(format, Cells(args...));
    }

private:
    using Cells = ZoFormatArgList<4>;

    void WriteCells(const char* format, const Cells& cells) const;

    ZoString m_name;
    bool m_enabled = true;
    ZoTimer m_timer;
    std::optional<int> m_result;
};
