#pragma once

#include <concepts>
#include <string_view>

class ZoString;

// A parameter type for text that is only read: it takes a ZoString, a view or a C string (null counts as empty)
// without copying. It owns nothing and need not end in a NUL, so never store one.
class ZoTextView : public std::wstring_view
{
public:
    constexpr ZoTextView() = default;
    constexpr ZoTextView(std::wstring_view text) : std::wstring_view(text) {}
    constexpr ZoTextView(const wchar_t* text) : std::wstring_view(text ? text : L"") {}

    template <std::same_as<ZoString> String>
    ZoTextView(const String& text) : std::wstring_view(text.View())
    {
    }

    [[nodiscard]] constexpr int GetLength() const { return static_cast<int>(size()); }
};
