#include "standin/server/LoopbackServer.h"

#include <stdexcept>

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

LoopbackServer::LoopbackServer(Handler handler, int port) : m_handler(std::move(handler))
{
    Listen(port);
    m_acceptor = std::jthread([this] { AcceptClients(); });
}

LoopbackServer::~LoopbackServer()
{
    m_stopping = true;
    ::SetEvent(m_arrival.Get());
    m_acceptor.join();
    for (Client& client : m_clients)
        client.connection.Close();
}

std::wstring LoopbackServer::GetUrl() const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_port);
}

void LoopbackServer::Listen(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    address.sin_port = ::htons(static_cast<u_short>(port));
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;

    m_listener.Reset(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (::bind(m_listener.Get(), generic, size) != 0 || ::listen(m_listener.Get(), SOMAXCONN) != 0)
        throw std::runtime_error("port " + std::to_string(port) + " is in use");

    ::getsockname(m_listener.Get(), generic, &size);
    m_port = ::ntohs(address.sin_port);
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

        m_clients.remove_if([](const Client& client) { return client.finished.load(); });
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
    client.connection.Close();
    client.finished = true;
}
