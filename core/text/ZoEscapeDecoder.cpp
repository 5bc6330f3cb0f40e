#include "core/text/ZoEscapeDecoder.h"

#include "core/text/ZoNumberText.h"

void ZoDecodeEscapes(ZoString& text, wchar_t introducer, ZoEscapeReader read)
{
    const std::wstring_view source = text.View();
    ZoString decoded;
    std::size_t copied = 0;
    for (std::size_t at = source.find(introducer); at != source.npos;)
    {
        const std::optional<ZoEscape> escape = read(source.substr(at));
        if (escape)
        {
            decoded.Append(source.substr(copied, at - copied));
            decoded.AppendChar(escape->unit);
            copied = at + escape->length;
        }
        at = source.find(introducer, escape ? copied : at + 1);
    }
    if (copied == 0)
        return;

    decoded.Append(source.substr(copied));
    text = std::move(decoded);
}

std::optional<ZoEscape> ZoReadUnicodeEscape(std::wstring_view text)
{
    constexpr std::size_t kPrefixLength = 2;
    constexpr std::size_t kDigits = 4;
    if (text.size() < kPrefixLength + kDigits || (text[1] != L'u' && text[1] != L'U'))
        return std::nullopt;

    const std::optional<int> value = ZoReadHexDigits(text.substr(kPrefixLength, kDigits));
    if (!value)
        return std::nullopt;
    return ZoEscape{static_cast<wchar_t>(*value), kPrefixLength + kDigits};
}

std::optional<ZoEscape> ZoReadBackslashEscape(std::wstring_view text)
{
    constexpr std::size_t kLength = 2;
    if (text.size() < kLength)
        return std::nullopt;

    switch (text[1])
    {
    case L'r':
        return ZoEscape{L'\r', kLength};
    case L'n':
        return ZoEscape{L'\n', kLength};
    case L't':
        return ZoEscape{L'\t', kLength};
    case L'0':
        return ZoEscape{L'\0', kLength};
    default:
        return ZoEscape{text[1], kLength};
    }
}
