#pragma once

#include "core/system/ZoUniqueHandle.h"
#include "standin/server/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>

#include <winsock2.h>

using SocketHandle = ZoUniqueHandle<SOCKET, ::closesocket>;

// The server's end of one HTTP connection, which it owns. Beside whole replies it can send any bytes, stall and hang
// up, so that a handler can also play a faulty server.
class HttpConnection
{
public:
    explicit HttpConnection(SocketHandle socket);

    // Blocks for the next request; nothing when the connection has ended.
    std::optional<HttpRequest> Receive();

    // Sends a whole reply with its length. Each of the extra header lines ends in CR LF.
    bool Reply(int status, std::string_view body = {}, std::string_view extraHeaders = {});
    bool Send(std::string_view bytes);

    // Says nothing until the client gives up or the server stops.
    void Stall();

    // Ends the connection. May be called from another thread, and unblocks this one.
    void Close();

private:
    bool ReceiveMore();

    SocketHandle m_socket;
    std::string m_received;
};
