/*
 * Accepts connections on one thread and serves each on a thread of its own. The constructor
 * listens before it starts the acceptor, so the port is known once it returns. AcceptClients
 * stores each connection in m_clients and starts Serve, which receives a request and runs the
 * handler, over and over, until the connection ends. Destruction stops the acceptor, then closes
 * the connections to unblock their threads, which are joined as the list is destroyed.
 */
#include "standin/server/LoopbackServer.h"

#include <stdexcept>

#include <ws2tcpip.h>

// Held as the server's first member, so that Winsock starts before any socket is made and ends
// after the last one is closed.
LoopbackServer::Winsock::Winsock()
{
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        throw std::runtime_error("Windows Sockets are not available");
}

LoopbackServer::Winsock::~Winsock()
{
    ::WSACleanup();
}

LoopbackServer::LoopbackServer(Handler handler, int port, Family family)
    : m_handler(std::move(handler)), m_family(family)
{
    Listen(port, family);
    m_acceptor = std::jthread([this] { AcceptClients(); });
}

LoopbackServer::~LoopbackServer()
{
    // Set before the event, so that the acceptor sees it on waking.
    m_stopping = true;
    ::SetEvent(m_arrival.Get());
    // Only after this join can no client be added, which makes it right to walk the list from this
    // thread.
    m_acceptor.join();
    for (Client& client : m_clients)
        client.connection.Close();
}

std::wstring LoopbackServer::GetUrl() const
{
    const wchar_t* const host = m_family == Family::IPv6 ? L"[::1]" : L"127.0.0.1";
    return L"http://" + std::wstring(host) + L':' + std::to_wstring(m_port);
}

void LoopbackServer::Listen(int port, Family family)
{
    // The IPv6 form is the larger one, so its storage serves both families.
    sockaddr_in6 address{};
    int size = 0;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (family == Family::IPv6)
    {
        address.sin6_family = AF_INET6;
        address.sin6_addr.s6_addr[sizeof address.sin6_addr.s6_addr - 1] = 1; // ::1
        address.sin6_port = ::htons(static_cast<u_short>(port));
        size = sizeof(sockaddr_in6);
    }
    else
    {
        auto* const address4 = reinterpret_cast<sockaddr_in*>(&address);
        address4->sin_family = AF_INET;
        address4->sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
        address4->sin_port = ::htons(static_cast<u_short>(port));
        size = sizeof(sockaddr_in);
    }

    m_listener.Reset(::socket(generic->sa_family, SOCK_STREAM, IPPROTO_TCP));
    // With port 0, bind lets the system pick a free port, which is read back below.
    if (::bind(m_listener.Get(), generic, size) != 0 || ::listen(m_listener.Get(), SOMAXCONN) != 0)
        throw std::runtime_error("port " + std::to_string(port) + " is in use");

    ::getsockname(m_listener.Get(), generic, &size);
    // The port stands at the same place in both forms of the address.
    m_port = ::ntohs(address.sin6_port);
    ::WSAEventSelect(m_listener.Get(), m_arrival.Get(), FD_ACCEPT);
}

void LoopbackServer::AcceptClients()
{
    while (!m_stopping)
    {
        const SOCKET socket = ::accept(m_listener.Get(), nullptr, nullptr);
        if (socket == INVALID_SOCKET)
        {
            // Under Wine the event can miss a connection that arrives while the last one is being accepted, which
            // would leave that client waiting until the next one comes. Looking again soon bounds that wait.
            ::WaitForSingleObject(m_arrival.Get(), kAcceptPollMs);
            continue;
        }

        // An accepted socket inherits the listener's event and, with it, does not block.
        u_long nonBlocking = FALSE;
        ::WSAEventSelect(socket, nullptr, 0);
        ::ioctlsocket(socket, FIONBIO, &nonBlocking);

        // Removing a client joins its thread. That is brief, since setting the flag is the last
        // thing Serve does.
        m_clients.remove_if([](const Client& client) { return client.finished.load(); });
        // A list keeps its elements in place, so the reference that the thread holds stays valid
        // while others come and go.
        Client& client = m_clients.emplace_back(SocketHandle(socket));
        client.thread = std::jthread([this, &client] { Serve(client); });
    }
}

void LoopbackServer::Serve(Client& client) const
{
    for (;;)
    {
        const std::optional<HttpRequest> request = client.connection.Receive();
        if (!request)
            break;
        m_handler(*request, client.connection);
    }
    // The client sees the end now, although the socket itself is kept until the record is removed.
    client.connection.Close();
    client.finished = true;
}
