#pragma once

#include <cstddef>

// One line of standard output, built piece by piece and written whole when it goes. Wide texts go out as UTF-8.
class ConsoleLine
{
public:
    ConsoleLine() = default;
    ConsoleLine(const ConsoleLine&) = delete;
    ConsoleLine& operator=(const ConsoleLine&) = delete;
    ~ConsoleLine();

    ConsoleLine& operator<<(const char* text);
    ConsoleLine& operator<<(char character);
    // A null text reads "(null)".
    ConsoleLine& operator<<(const wchar_t* text);
    ConsoleLine& operator<<(int number);
    ConsoleLine& operator<<(bool value);

private:
    static constexpr std::size_t kCapacity = 1024;

    void Append(const char* text, std::size_t length);

    char m_text[kCapacity];
    std::size_t m_length = 0;
};
