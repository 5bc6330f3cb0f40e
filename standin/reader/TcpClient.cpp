/*
 * Runs a non-blocking Winsock socket behind calls that wait until they are done, out of time or
 * aborted. Connect starts the timer, resolves the name and tries the addresses in turn; sending
 * and receiving then try the socket first and wait for its event only when it would block. The
 * waits go through WaitFor, which also watches the abort event and lasts no longer than what is
 * left of the limit. ReceiveLine reads ahead into m_unread, which Receive empties before it turns
 * to the socket, so the two can be mixed.
 */
#include "standin/reader/TcpClient.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::size_t kLongestLine = std::size_t{64} * 1024;
constexpr std::size_t kLineReadAhead = 4096;

// MinGW-w64 declares the link under a misspelt type name.
const ADDRINFOEXW* GetNext(const ADDRINFOEXW& address)
{
    return reinterpret_cast<const ADDRINFOEXW*>(address.ai_next);
}
} // namespace

// A name look-up in progress, which the system fills in from a thread of its own.
struct TcpClient::Lookup
{
    ZoHandle done{::CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr)};
    // The system writes to this and to addresses until the look-up ends, so the record lives on
    // the heap and must stay in place.
    OVERLAPPED overlapped{};
    ZoUniqueHandle<ADDRINFOEXW*, ::FreeAddrInfoExW> addresses;
};

TcpClient::TcpClient()
{
    WSADATA data;
    m_winsockStarted = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

TcpClient::~TcpClient()
{
    // The socket has to be closed before WSACleanup; left to the member's own destructor, it would
    // be closed only afterwards.
    m_socket.Reset();
    if (m_winsockStarted)
        ::WSACleanup();
}

bool TcpClient::Connect(const ZoString& host, int port, int timeLimitMs)
{
    m_timeLimitMs = timeLimitMs;
    m_timer.Start();
    const std::unique_ptr<Lookup> lookup = Resolve(host, port);
    if (!lookup)
        return false;

    // IPv4 first: most local servers listen there only, and Windows takes seconds to give up on a refused address.
    for (const int family : {AF_INET, AF_INET6})
    {
        for (const ADDRINFOEXW* address = lookup->addresses.Get(); address && MayGoOn(); address = GetNext(*address))
        {
            if (address->ai_family == family && ConnectTo(*address))
                return true;
        }
    }
    return false;
}

bool TcpClient::Send(std::string_view bytes)
{
    while (!bytes.empty() && MayGoOn())
    {
        // The socket may take only a part: if 4000 of 10000 bytes go out, the next round offers
        // the remaining 6000.
        const int sent = ::send(m_socket.Get(), bytes.data(), static_cast<int>(bytes.size()), 0);
        if (sent != SOCKET_ERROR)
            bytes.remove_prefix(sent);
        else if (!WaitIfBlocked())
            break;
    }
    return bytes.empty();
}

int TcpClient::Receive(std::span<char> buffer)
{
    if (m_unread.empty())
        return ReceiveFromSocket(buffer);

    // Hands out what is there without waiting to fill the buffer: of 10 unread bytes, a buffer of
    // 4 gets 4, and 6 stay for the next call.
    const std::size_t count = m_unread.copy(buffer.data(), buffer.size());
    m_unread.erase(0, count);
    return static_cast<int>(count);
}

std::optional<std::string> TcpClient::ReceiveLine()
{
    std::size_t end = m_unread.find('\n');
    while (end == std::string::npos)
    {
        char more[kLineReadAhead];
        // The length is checked before the read, so m_unread can pass the limit by almost one
        // read-ahead: 65535 bytes without a line end still let 4096 more in.
        const int count = m_unread.size() < kLongestLine ? ReceiveFromSocket(more) : -1;
        if (count <= 0)
            return std::nullopt;
        m_unread.append(more, count);
        // Only the new bytes need searching: when 1000 bytes bring the total to 5000, the search
        // starts at 4000.
        end = m_unread.find('\n', m_unread.size() - count);
    }

    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

void TcpClient::Abort()
{
    // The event is never reset, so once set it fails later waits as well as the current one, while
    // the flag stops loops that are not waiting.
    m_aborted = true;
    ::SetEvent(m_abortEvent.Get());
}

std::unique_ptr<TcpClient::Lookup> TcpClient::Resolve(const ZoString& host, int port)
{
    if (!MayGoOn())
        return nullptr;

    auto lookup = std::make_unique<Lookup>();
    lookup->overlapped.hEvent = lookup->done.Get();
    ADDRINFOEXW hints{};
    hints.ai_socktype = SOCK_STREAM;
    const int status = ::GetAddrInfoExW(host.c_str(), ZoString::FromInt64(port).c_str(), NS_ALL, nullptr, &hints,
                                        lookup->addresses.Receive(), nullptr, &lookup->overlapped, nullptr, nullptr);
    // Any status but pending means that the system has finished with the record, as does a
    // successful wait, so the caller may own and free it.
    if (status != WSA_IO_PENDING || WaitFor(lookup->done.Get()))
        return lookup;

    // Not every system can cancel a look-up, and it will still write its answer: the record has to be left to it.
    static_cast<void>(lookup.release());
    return nullptr;
}

bool TcpClient::ConnectTo(const ADDRINFOEXW& address)
{
    const SOCKET socket = ::socket(address.ai_family, SOCK_STREAM, IPPROTO_TCP);
    if (socket == INVALID_SOCKET)
        return false;
    m_socket.Reset(socket);

    // Selecting events also makes the socket non-blocking.
    ::WSAEventSelect(socket, m_socketEvent.Get(), FD_CONNECT | FD_READ | FD_WRITE | FD_CLOSE);
    if (::connect(socket, address.ai_addr, static_cast<int>(address.ai_addrlen)) == 0)
        return true;
    if (::WSAGetLastError() != WSAEWOULDBLOCK)
        return false;

    WSANETWORKEVENTS events;
    // The event tells only that something happened, so the loop reads what it was and waits on
    // until the connection attempt has ended. An abort or the time limit ends it through WaitFor.
    while (WaitFor(m_socketEvent.Get()) && ::WSAEnumNetworkEvents(socket, nullptr, &events) == 0)
    {
        if ((events.lNetworkEvents & FD_CONNECT) != 0)
            return events.iErrorCode[FD_CONNECT_BIT] == 0;
    }
    return false;
}

int TcpClient::ReceiveFromSocket(std::span<char> buffer)
{
    while (MayGoOn())
    {
        const int count = ::recv(m_socket.Get(), buffer.data(), static_cast<int>(buffer.size()), 0);
        if (count != SOCKET_ERROR)
            return count;
        if (!WaitIfBlocked())
            break;
    }
    return -1;
}

DWORD TcpClient::GetRemainingMs() const
{
    if (m_timeLimitMs < 1)
        return INFINITE;
    // Rounding up keeps a last fraction alive: with 0.3 ms left the result is 1, where 0 would
    // tell MayGoOn that time is up. The lower bound keeps an overrun from turning into a huge
    // unsigned wait.
    return static_cast<DWORD>(std::max(0.0, std::ceil(m_timeLimitMs - m_timer.GetElapsedMs())));
}

bool TcpClient::WaitFor(HANDLE event) const
{
    // When both events are set, the wait reports the lower index, so an abort wins over progress
    // on the socket.
    const HANDLE events[] = {m_abortEvent.Get(), event};
    return ::WaitForMultipleObjects(std::size(events), events, /*bWaitAll=*/FALSE, GetRemainingMs()) ==
           WAIT_OBJECT_0 + 1;
}

// After a failed socket call: whether it is worth another try.
bool TcpClient::WaitIfBlocked() const
{
    return ::WSAGetLastError() == WSAEWOULDBLOCK && WaitFor(m_socketEvent.Get());
}
