#pragma once

#include "core/Win32.h"
#include "core/system/ZoUniqueHandle.h"

#include <string>
#include <string_view>

// Texts from and to the console, the simulated server and the plug-in. The host program uses none of the product's own
// conversions, so that a fault in those shows.

inline std::string ToUtf8(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string bytes(::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                          nullptr);
    return bytes;
}

inline std::wstring FromUtf8(std::string_view bytes)
{
    const int length = static_cast<int>(bytes.size());
    std::wstring text(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), static_cast<int>(text.size()));
    return text;
}

// Frees a text that the plug-in handed over. Null reads as empty.
inline std::wstring TakeText(BSTR text)
{
    const ZoUniqueHandle<BSTR, ::SysFreeString> owner(text);
    return text ? text : L"";
}
