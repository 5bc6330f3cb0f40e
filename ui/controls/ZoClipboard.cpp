#include "ui/controls/ZoClipboard.h"

#include "core/system/ZoUniqueHandle.h"
#include "core/text/ZoTextEncoding.h"
#include "ui/controls/HtmlClipboardFormat.h"

#include <string>
#include <string_view>

namespace
{
constexpr std::size_t kLargestTextBytes = 0x10000000;

class ScopedClipboard
{
public:
    ScopedClipboard() : m_open(::OpenClipboard(nullptr) != FALSE) {}
    ScopedClipboard(const ScopedClipboard&) = delete;
    ScopedClipboard& operator=(const ScopedClipboard&) = delete;

    ~ScopedClipboard()
    {
        if (m_open)
            ::CloseClipboard();
    }

    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

using GlobalLockHolder = ZoUniqueHandle<HGLOBAL, ::GlobalUnlock>;

UINT GetHtmlFormat()
{
    return ::RegisterClipboardFormatW(L"HTML Format");
}

// Hands the clipboard the characters and a NUL.
template <typename Char>
bool PutTerminated(std::basic_string_view<Char> text, UINT format)
{
    ZoGlobalHandle block(::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (text.size() + 1) * sizeof(Char)));
    void* memory = block ? ::GlobalLock(block.Get()) : nullptr;
    if (!memory)
        return false;
    text.copy(static_cast<Char*>(memory), text.size());
    ::GlobalUnlock(block.Get());

    if (!::SetClipboardData(format, block.Get()))
        return false;
    static_cast<void>(block.Detach()); // The system owns it now.
    return true;
}

// The block's characters up to the first NUL. Another program wrote it, so there may be none.
template <typename Char>
std::optional<std::basic_string<Char>> ReadTerminated(UINT format)
{
    const std::optional<ZoBuffer> data = ZoReadClipboardData(format);
    if (!data)
        return std::nullopt;

    const std::basic_string_view<Char> text(reinterpret_cast<const Char*>(data->GetData()),
                                            data->View().size() / sizeof(Char));
    return std::basic_string<Char>(text.substr(0, text.find(Char{})));
}
} // namespace

bool ZoSetClipboardText(const ZoString& text)
{
    if (text.View().size() * sizeof(wchar_t) > kLargestTextBytes)
        return false;

    const ScopedClipboard clipboard;
    if (!clipboard)
        return false;

    ::EmptyClipboard();
    const bool stored = PutTerminated(text.View(), CF_UNICODETEXT);
    ZoPutClipboardData(text, CF_TEXT);
    return stored;
}

bool ZoSetClipboardHTML(const ZoString& fragment)
{
    const ScopedClipboard clipboard;
    return clipboard && PutTerminated<char>(HtmlClipboardFormat::Write(fragment), GetHtmlFormat());
}

std::optional<ZoString> ZoGetClipboardText()
{
    const ScopedClipboard clipboard;
    if (!clipboard)
        return std::nullopt;

    if (const std::optional<std::wstring> wide = ReadTerminated<wchar_t>(CF_UNICODETEXT))
        return ZoString(wide->c_str());

    const std::optional<std::string> narrow = ReadTerminated<char>(CF_TEXT);
    if (!narrow)
        return std::nullopt;
    ZoString text;
    text.SetFromAnsi(narrow->c_str());
    return text;
}

std::optional<ZoString> ZoGetClipboardHTML()
{
    const ScopedClipboard clipboard;
    const std::optional<std::string> data = clipboard ? ReadTerminated<char>(GetHtmlFormat()) : std::nullopt;
    return data ? HtmlClipboardFormat::Read(*data) : std::nullopt;
}

bool ZoPutClipboardData(const ZoString& text, UINT format)
{
    return PutTerminated<char>(ZoWideToAnsi(text), format);
}

std::optional<ZoBuffer> ZoReadClipboardData(UINT format)
{
    const HGLOBAL block = ::IsClipboardFormatAvailable(format) != 0 ? ::GetClipboardData(format) : nullptr;
    const void* memory = block ? ::GlobalLock(block) : nullptr;
    if (!memory)
        return std::nullopt;

    const GlobalLockHolder lock(block);
    ZoBuffer data;
    if (!data.SetData(memory, static_cast<std::int64_t>(::GlobalSize(block))))
        return std::nullopt;
    return data;
}
