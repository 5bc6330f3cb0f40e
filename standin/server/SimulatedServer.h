#pragma once

#include "standin/server/LoopbackServer.h"
#include "standin/server/SimulatedHome.h"

// A simulated Ambrel server: serves a home, which must outlive it, on the loopback address.
class SimulatedServer : public LoopbackServer
{
public:
    static constexpr int kDefaultPort = 52125;

    explicit SimulatedServer(SimulatedHome& home, int port = kAnyPort)
        : LoopbackServer(
              [&home](const HttpRequest& request, HttpConnection& connection) { home.Serve(request, connection); },
              port)
    {
    }
};
