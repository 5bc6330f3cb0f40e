#pragma once

#include "core/system/ZoTimer.h"
#include "core/system/ZoUniqueHandle.h"
#include "core/text/ZoString.h"

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <winsock2.h>
#include <ws2tcpip.h>

// One outgoing TCP connection, all of whose steps share a single time limit that starts with Connect. Abort, from any
// thread, fails the step in progress and every later one.
class TcpClient
{
public:
    TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;
    ~TcpClient();

    // A limit below 1 is none.
    [[nodiscard]] bool Connect(const ZoString& host, int port, int timeLimitMs);
    [[nodiscard]] bool Send(std::string_view bytes);
    // At least one byte; 0 when the peer has closed the connection, -1 on failure.
    [[nodiscard]] int Receive(std::span<char> buffer);
    // A line without its end; nothing when it is cut short or absurdly long.
    [[nodiscard]] std::optional<std::string> ReceiveLine();

    void Abort();
    [[nodiscard]] bool IsAborted() const { return m_aborted; }

private:
    struct Lookup;

    std::unique_ptr<Lookup> Resolve(const ZoString& host, int port);
    bool ConnectTo(const ADDRINFOEXW& address);
    int ReceiveFromSocket(std::span<char> buffer);

    [[nodiscard]] DWORD GetRemainingMs() const;
    [[nodiscard]] bool MayGoOn() const { return !m_aborted && GetRemainingMs() > 0; }
    bool WaitFor(HANDLE event) const;
    [[nodiscard]] bool WaitIfBlocked() const;

    bool m_winsockStarted = false;
    ZoHandle m_abortEvent{::CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr)};
    ZoHandle m_socketEvent{::CreateEventW(nullptr, /*bManualReset=*/FALSE, FALSE, nullptr)};
    ZoUniqueHandle<SOCKET, ::closesocket> m_socket;
    std::atomic<bool> m_aborted = false;
    ZoTimer m_timer;
    int m_timeLimitMs = 0;
    // What ReceiveLine took from the socket beyond its line.
    std::string m_unread;
};
