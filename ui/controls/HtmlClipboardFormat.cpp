#include "ui/controls/HtmlClipboardFormat.h"

#include "core/Win32.h"
#include "core/containers/ZoBuffer.h"
#include "core/text/ZoNumberText.h"
#include "core/text/ZoTextEncoding.h"

#include <algorithm>

namespace
{
constexpr wchar_t kHeaderFormat[] =
    L"Version:0.9\r\nStartHTML:%08d\r\nEndHTML:%08d\r\nStartFragment:%08d\r\nEndFragment:%08d\r\n";
constexpr int kHeaderLength = 97;
constexpr std::string_view kPageStart = "<html>\r\n<body>\r\n<!--StartFragment -->";
constexpr std::string_view kPageEnd = "<!--EndFragment -->\r\n</body>\r\n</html>";
constexpr std::string_view kLineBreak = "\r\n";

int LengthOf(std::string_view bytes)
{
    return static_cast<int>(bytes.size());
}

ZoString Widen(std::string_view bytes)
{
    ZoString text;
    text.SetFromUTF8(bytes);
    return text;
}

ZoString Decode(std::string_view bytes)
{
    ZoString text;
    const auto convert = [&](wchar_t* out, int room) {
        return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), LengthOf(bytes), out, room);
    };
    if (const int length = convert(nullptr, 0); length > 0)
    {
        text.ReleaseBuffer(convert(text.GetBuffer(length), length));
        return text.StartsWith(L"\uFEFF") ? text.Mid(1) : text;
    }

    ZoBuffer buffer;
    return buffer.SetData(bytes.data(), LengthOf(bytes)) ? ZoString::FromBuffer(buffer) : text;
}

bool HasKnownVersion(std::string_view data)
{
    constexpr std::wstring_view kFirst = L"Version:0.9";
    const ZoString version = Widen(data.substr(0, kFirst.size()));
    return version.EqualsNoCase(kFirst) || version.EqualsNoCase(L"Version:1.0");
}

// The header's value for the key, limited to the data; 0 when the key is missing.
std::size_t ReadOffset(std::string_view data, std::string_view key)
{
    const std::size_t found = data.find(key);
    if (found == std::string_view::npos)
        return 0;

    const std::string_view rest = data.substr(found + key.size());
    const int offset = ZoTextToInt(Widen(rest.substr(0, rest.find('\n'))));
    return static_cast<std::size_t>(std::clamp(offset, 0, LengthOf(data)));
}

ZoString TrimLineBreaks(const ZoString& text)
{
    const std::wstring_view view = text.View();
    const std::size_t first = view.find_first_not_of(L"\r\n");
    if (first == std::wstring_view::npos)
        return {};
    return ZoString(view.substr(first, view.find_last_not_of(L"\r\n") + 1 - first));
}
} // namespace

std::string HtmlClipboardFormat::Write(const ZoString& fragment)
{
    std::string page(kPageStart);
    const int fragmentStart = kHeaderLength + LengthOf(page);
    page.append(kLineBreak).append(ZoWideToUTF8(fragment)).append(kLineBreak);
    const int fragmentEnd = kHeaderLength + LengthOf(page);
    page.append(kPageEnd);

    const int pageEnd = kHeaderLength + LengthOf(page);
    return ZoWideToUTF8(ZoString::Format(kHeaderFormat, kHeaderLength, pageEnd, fragmentStart, fragmentEnd)) + page;
}

std::optional<ZoString> HtmlClipboardFormat::Read(std::string_view data)
{
    if (!HasKnownVersion(data))
        return std::nullopt;

    const std::size_t start = ReadOffset(data, "StartFragment:");
    const std::size_t end = ReadOffset(data, "EndFragment:");
    if (end <= start)
        return std::nullopt;

    const ZoString fragment = TrimLineBreaks(Decode(data.substr(start, end - start)));
    return fragment.IsEmpty() ? std::nullopt : std::optional(fragment);
}
