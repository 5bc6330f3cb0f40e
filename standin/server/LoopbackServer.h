#pragma once

#include "standin/server/HttpConnection.h"
#include "standin/server/HttpRequest.h"

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <thread>

// A small HTTP server on the loopback address, serving from its construction to its destruction. Each connection has
// a thread of its own, on which the handler runs.
class LoopbackServer
{
public:
    using Handler = std::function<void(const HttpRequest&, HttpConnection&)>;

    static constexpr int kAnyPort = 0;

    // The loopback address that it listens on.
    enum class Family
    {
        IPv4, // 127.0.0.1
        IPv6, // ::1
    };

    // Throws std::runtime_error when the port cannot be had.
    explicit LoopbackServer(Handler handler, int port = kAnyPort, Family family = Family::IPv4);
    ~LoopbackServer();

    [[nodiscard]] int GetPort() const { return m_port; }

    // Scheme, address and port, with no slash at the end; an IPv6 address stands in brackets.
    [[nodiscard]] std::wstring GetUrl() const;

private:
    struct Winsock
    {
        Winsock();
        ~Winsock();
    };

    struct Client
    {
        explicit Client(SocketHandle socket) : connection(std::move(socket)) {}

        HttpConnection connection;
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    static constexpr DWORD kAcceptPollMs = 20;

    void Listen(int port, Family family);
    void AcceptClients();
    void Serve(Client& client) const;

    Winsock m_winsock;
    Handler m_handler;
    SocketHandle m_listener;
    int m_port = 0;
    Family m_family = Family::IPv4;
    ZoHandle m_arrival{::CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<bool> m_stopping = false;
    std::list<Client> m_clients; // Touched by the accepting thread alone while it runs.
    std::jthread m_acceptor;
};
