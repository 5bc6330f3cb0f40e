#pragma once

#include "core/Win32.h"

#include <string_view>
#include <utility>

// Owns one OLE string, the form in which texts are handed from module to module: the system allocates it, so either
// side may free it. It has the size and layout of a bare BSTR and can stand in binary records.
class ZoBstr
{
public:
    ZoBstr() = default;
    ZoBstr(const wchar_t* text) : m_text(::SysAllocString(text)) {}
    explicit ZoBstr(std::wstring_view text) : m_text(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
    }
    // Takes over a string that another module allocated for the caller.
    [[nodiscard]] static ZoBstr Adopt(BSTR text)
    {
        ZoBstr holder;
        holder.m_text = text;
        return holder;
    }
    ZoBstr(ZoBstr&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    ~ZoBstr() { ::SysFreeString(m_text); }

    ZoBstr& operator=(ZoBstr other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }

    // Never null: the null string reads as the empty one.
    [[nodiscard]] const wchar_t* c_str() const { return m_text ? m_text : L""; }
    [[nodiscard]] std::wstring_view View() const { return {c_str(), ::SysStringLen(m_text)}; }
    [[nodiscard]] bool IsEmpty() const { return View().empty(); }

private:
    BSTR m_text = nullptr;
};
