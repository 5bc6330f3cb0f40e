#include "standin/reader/HttpReader.h"

#include "core/text/ZoNumberText.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>
#include <charconv>

#include <winhttp.h>

namespace
{
constexpr const wchar_t* kLineEnd = L"\r\n";
constexpr int kMostHeadLines = 1000;
constexpr int kSkipSize = 16384;

struct UrlParts
{
    // As the URL writes it, an IPv6 address in its brackets.
    ZoString host;
    int port = 0;
    ZoString target;

    // The name or address to look up, without the brackets, which only set an IPv6 address apart from the port.
    [[nodiscard]] ZoString GetAddress() const
    {
        return host.StartsWith(L"[") && host.EndsWith(L"]") ? host.Mid(1, host.GetLength() - 2) : host;
    }
};

// Escapes what may not stand in a request line, and leaves the escapes that the URL has.
ZoString EscapeTarget(const ZoString& target)
{
    constexpr unsigned char kDelete = 0x7F;
    ZoString escaped = target.StartsWith(L"/") ? L"" : L"/";
    for (const unsigned char byte : ZoWideToUTF8(target))
    {
        if (byte <= ' ' || byte >= kDelete)
            escaped.AppendPercentHex(byte);
        else
            escaped.AppendChar(byte);
    }
    return escaped;
}

// The number that the text holds, in digits alone (no sign, no "0x"), followed by nothing or, in the text of a chunk's
// size, by its extensions. Anything else is a reply that cannot be read safely: "0x10" is no 0.
std::optional<std::int64_t> ParseCount(std::string_view text, int base, std::string_view mayFollow = {})
{
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count, base);
    const std::string_view rest = text.substr(static_cast<std::size_t>(end - text.data()));
    const bool digitsFirst = !text.empty() && text.front() != '-' && text.front() != '+';
    if (error != std::errc() || !digitsFirst || (!rest.empty() && mayFollow.find(rest.front()) == mayFollow.npos))
        return std::nullopt;
    return count;
}

// Blanks before a chunk's extensions.
constexpr std::string_view kChunkSizeEnd = " \t;";

// The host and port of an http URL, and its path with the query. The system's parser would do, but Wine's takes an
// IPv6 address in brackets for a host named "[".
std::optional<UrlParts> ParseUrl(const ZoString& url)
{
    constexpr std::wstring_view kScheme = L"http://";
    constexpr std::int64_t kDefaultPort = 80;
    constexpr std::int64_t kHighestPort = 65535;
    if (!url.StartsWithNoCase(kScheme))
        return std::nullopt;

    const std::wstring_view rest = url.View().substr(kScheme.size());
    const std::size_t pathStart = std::min(rest.find_first_of(L"/?#"), rest.size());
    std::wstring_view authority = rest.substr(0, pathStart);
    authority.remove_prefix(authority.rfind(L'@') + 1); // Any user name and password go.

    // The port follows the last colon, unless that stands inside the brackets of an IPv6 address.
    std::wstring_view host = authority;
    std::wstring_view port;
    const std::size_t colon = authority.rfind(L':');
    const std::size_t bracket = authority.rfind(L']');
    if (colon != authority.npos && (bracket == authority.npos || colon > bracket))
    {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    const std::optional<std::int64_t> number = port.empty() ? kDefaultPort : ParseCount(ZoWideToUTF8(port), 10);
    if (host.empty() || !number || *number < 1 || *number > kHighestPort)
        return std::nullopt;

    const ZoString target(rest.substr(pathStart));
    return UrlParts{
        .host = ZoString(host),
        .port = static_cast<int>(*number),
        .target = EscapeTarget(target.BeforeFirstOf(L"#", ZoIfNoneFound::Whole)),
    };
}
} // namespace

void HttpReader::SetPostData(const void* data, int size)
{
    m_body = data && size > 0 ? std::string_view(static_cast<const char*>(data), size) : std::string_view();
}

void HttpReader::SetInfo(const wchar_t* name, const wchar_t* value)
{
    const ZoString key = name;
    if (key.EqualsNoCase(ZoReaderInfo::kRequestType))
        m_method = value;
    else if (key.EqualsNoCase(ZoReaderInfo::kRequestHeaders))
        m_requestHeaders = value;
}

void HttpReader::SetInfoList(const wchar_t* list)
{
    ZoStringArray items;
    items.Split(list, L"|");
    for (int index = 0; index + 1 < items.GetCount(); index += 2)
        SetInfo(items[index].c_str(), items[index + 1].c_str());
}

bool HttpReader::Open()
{
    if (m_method.IsEmpty())
        m_method = m_body.empty() ? L"GET" : L"POST";

    const std::optional<UrlParts> url = ParseUrl(m_url);
    if (!url || !m_client.Connect(url->GetAddress(), url->port, m_timeLimitMs) ||
        !m_client.Send(BuildRequest(ZoString::Format(L"%s:%d", url->host, url->port), url->target)))
        return false;

    // Interim replies, such as "100 Continue", come before the real one.
    do
    {
        if (!ReceiveHead())
            return false;
    } while (m_status < HTTP_STATUS_OK);
    return ChooseFraming();
}

BSTR HttpReader::GetInfo(const wchar_t* name)
{
    const ZoString key = name;
    ZoString value;
    if (key.EqualsNoCase(ZoReaderInfo::kStatusCode) && m_status != 0)
        value = ZoString::FromInt64(m_status);
    else if (key.EqualsNoCase(ZoReaderInfo::kAllHeaders) && !m_head.IsEmpty())
        value = m_head.Join(kLineEnd) + kLineEnd;
    else if (key.EqualsNoCase(ZoReaderInfo::kLocation))
        value = GetHeader(L"Location:");
    else if (key.EqualsNoCase(ZoReaderInfo::kContentEncoding))
        value = GetHeaderValues(L"Content-Encoding:").Join(L", "); // Every coding, in the order applied.
    return ::SysAllocStringLen(value.c_str(), static_cast<UINT>(value.GetLength()));
}

bool HttpReader::Seek(std::int64_t offset, ZoSeekOrigin origin)
{
    if (origin == ZoSeekOrigin::End && m_size < 0)
        return false;
    if (origin != ZoSeekOrigin::Begin)
        offset += origin == ZoSeekOrigin::Current ? m_position : m_size;

    char skipped[kSkipSize];
    while (m_position < offset)
    {
        if (Read(skipped, static_cast<int>(std::min<std::int64_t>(offset - m_position, kSkipSize))) <= 0)
            return false;
    }
    return m_position == offset;
}

int HttpReader::Read(void* buffer, int size)
{
    int total = 0;
    while (total < size && !m_finished)
    {
        const int count = ReadSome(std::span(static_cast<char*>(buffer), size).subspan(total));
        if (count < 0)
            return -1;
        m_finished = count == 0;
        m_position += count;
        total += count;
    }
    return total;
}

// Head and body leave in one piece: sent apart, the body would wait for the acknowledgement of the head.
std::string HttpReader::BuildRequest(const ZoString& authority, const ZoString& target) const
{
    ZoString head =
        ZoString::Format(L"%s %s HTTP/1.1\r\nHost: %s\r\nConnection: close\r\n", m_method, target, authority);

    ZoStringArray lines;
    lines.Split(m_requestHeaders, L"\n");
    for (ZoString& line : lines)
    {
        line.Trim();
        if (!line.IsEmpty() && !line.StartsWithNoCase(L"Content-Length:"))
            head += line + kLineEnd;
    }

    if (!m_body.empty() || (m_method != L"GET" && m_method != L"HEAD"))
        head.AppendFormat(L"Content-Length: %d\r\n", m_body.size());
    return ZoWideToUTF8(head + kLineEnd).append(m_body);
}

bool HttpReader::ReceiveHead()
{
    m_head.RemoveAll();
    m_status = 0;
    std::optional<std::string> line = m_client.ReceiveLine();
    if (!line)
        return false;
    if (!line->starts_with("HTTP/"))
    {
        // What came in place of a status line stays among the headers, where it tells a reply that is no HTTP from
        // no reply at all.
        ZoString text;
        text.SetFromUTF8(*line);
        m_head.Add(text);
        return false;
    }

    for (; line && !line->empty() && m_head.GetCount() < kMostHeadLines; line = m_client.ReceiveLine())
    {
        ZoString text;
        text.SetFromUTF8(*line);
        m_head.Add(text);
    }
    m_status = ZoTextToInt(m_head[0].Mid(m_head[0].Find(L' ')));
    return line && line->empty() && m_status >= HTTP_STATUS_CONTINUE;
}

// A reply whose body's end cannot be told for sure is refused, as a smuggled second reply or a cut one would read as
// whole: two different lengths, a length that is no plain number, or a transfer coding other than chunks alone.
bool HttpReader::ChooseFraming()
{
    const ZoStringArray codings = GetHeaderValues(L"Transfer-Encoding:");
    const ZoStringArray lengths = GetHeaderValues(L"Content-Length:");
    if (m_status == HTTP_STATUS_NO_CONTENT || m_status == HTTP_STATUS_NOT_MODIFIED)
    {
        m_size = 0;
    }
    else if (!codings.IsEmpty())
    {
        if (codings.GetCount() != 1 || !codings[0].EqualsNoCase(L"chunked"))
            return false;
        m_framing = Framing::Chunks;
    }
    else if (lengths.IsEmpty())
    {
        m_framing = Framing::ConnectionEnd;
    }
    else
    {
        // Copies of one length, which a proxy may have joined, are one length.
        if (std::ranges::any_of(lengths, [&](const ZoString& length) { return length != lengths[0]; }))
            return false;
        m_size = m_remaining = ParseCount(ZoWideToUTF8(lengths[0]), 10).value_or(-1);
        if (m_size < 0)
            return false;
    }

    // The reply to a HEAD describes a body that does not follow.
    m_finished = m_size == 0 || m_method == L"HEAD";
    return true;
}

// The name includes its colon.
ZoString HttpReader::GetHeader(ZoTextView name) const
{
    const auto line = std::ranges::find_if(m_head, [&](const ZoString& text) { return text.StartsWithNoCase(name); });
    ZoString value = line == m_head.end() ? ZoString() : line->Mid(name.GetLength());
    value.Trim();
    return value;
}

ZoStringArray HttpReader::GetHeaderValues(ZoTextView name) const
{
    ZoStringArray values;
    // The status line comes first.
    for (int index = 1; index < m_head.GetCount(); ++index)
    {
        const ZoString& line = m_head[index];
        if (!line.StartsWithNoCase(name))
            continue;
        ZoStringArray parts;
        parts.Split(line.Mid(name.GetLength()), L",");
        for (ZoString& part : parts)
            part.Trim();
        values.Append(parts);
    }
    return values;
}

// At least one byte; 0 at the body's proper end, -1 on failure.
int HttpReader::ReadSome(std::span<char> buffer)
{
    if (m_framing == Framing::ConnectionEnd)
        return m_client.Receive(buffer);
    if (m_framing == Framing::Chunks && m_remaining == 0 && !BeginChunk())
        return -1;
    if (m_remaining == 0)
        return 0;

    const int count = m_client.Receive(buffer.first(std::min<std::size_t>(buffer.size(), m_remaining)));
    if (count <= 0)
        return -1;
    m_remaining -= count;
    return count;
}

// Reads the line end that closes the previous chunk, then the size of the next, which is 0 for the last.
bool HttpReader::BeginChunk()
{
    if (m_position > 0 && m_client.ReceiveLine() != "")
        return false;
    const std::optional<std::int64_t> size = ParseCount(m_client.ReceiveLine().value_or(""), 16, kChunkSizeEnd);
    m_remaining = size.value_or(0);
    return size.has_value();
}
