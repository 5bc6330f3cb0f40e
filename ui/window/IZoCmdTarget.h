#pragma once

#include "core/Win32.h"

#include <cstdint>

struct ZoCmd
{
    UINT id = 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
    bool internal = false; // a timer request that the target queued for itself
};

// An object that is no window but receives commands and timer ticks on the thread that made it, its owner thread.
// Commands may be posted, and timers set and killed, from any thread.
class IZoCmdTarget
{
public:
    // Chooses the queued commands that one pump deals with.
    class IPumpFilter
    {
    public:
        // False leaves the command in the queue.
        [[nodiscard]] virtual bool Accept(const ZoCmd& command) = 0;

        // For an accepted command: true runs it, false drops it.
        [[nodiscard]] virtual bool ShouldRun(const ZoCmd& command) = 0;

    protected:
        ~IPumpFilter() = default;
    };

    [[nodiscard]] virtual bool IsValid() const = 0;

    // Queues the command for the owner thread.
    virtual bool PostCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c) = 0;
    virtual bool PostCommand(const ZoCmd& command) = 0;

    // Calls OnCommand at once, on the calling thread.
    virtual void SendCommand(UINT id, std::uint64_t a, std::uint64_t b, std::uint64_t c) = 0;
    virtual void SendCommand(const ZoCmd& command) = 0;

    // Runs the queued commands (all of them without a filter). On another thread it only drops commands.
    virtual void PumpCommands(IPumpFilter* filter) = 0;

    // Requests for one timer take effect in the order in which they were made, whatever thread made them.
    virtual bool SetTimer(UINT id, UINT milliseconds) = 0;
    virtual bool KillTimer(UINT id) = 0;

    virtual ~IZoCmdTarget() = default;

    // Either handler may delete the target.
    virtual void OnCommand(const ZoCmd& /*command*/) {}
    virtual void OnTimer(UINT /*id*/) {}
};
