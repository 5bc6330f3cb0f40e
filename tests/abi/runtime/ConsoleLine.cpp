#include "tests/abi/runtime/ConsoleLine.h"

#include "core/Win32.h"

ConsoleLine::~ConsoleLine()
{
    m_text[m_length++] = '\n';
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), m_text, static_cast<DWORD>(m_length), &written, nullptr);
}

ConsoleLine& ConsoleLine::operator<<(const char* text)
{
    std::size_t length = 0;
    while (text[length])
        ++length;
    Append(text, length);
    return *this;
}

ConsoleLine& ConsoleLine::operator<<(char character)
{
    Append(&character, 1);
    return *this;
}

ConsoleLine& ConsoleLine::operator<<(const wchar_t* text)
{
    if (!text)
        return *this << "(null)";

    // The room that is left, less the line's end.
    const int room = static_cast<int>(kCapacity - 1 - m_length);
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, m_text + m_length, room, nullptr, nullptr);
    // The count includes the terminating null. A text that does not fit in the rest of the line is left out.
    m_length += length > 0 ? static_cast<std::size_t>(length - 1) : 0;
    return *this;
}

ConsoleLine& ConsoleLine::operator<<(int number)
{
    char digits[12];
    std::size_t start = sizeof(digits);
    // Counted in the negative range, which holds every int.
    int rest = number < 0 ? number : -number;
    do
    {
        digits[--start] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest);
    if (number < 0)
        digits[--start] = '-';
    Append(digits + start, sizeof(digits) - start);
    return *this;
}

ConsoleLine& ConsoleLine::operator<<(bool value)
{
    return *this << (value ? "true" : "false");
}

void ConsoleLine::Append(const char* text, std::size_t length)
{
    for (std::size_t index = 0; index < length && m_length < kCapacity - 1; ++index)
        m_text[m_length++] = text[index];
}
