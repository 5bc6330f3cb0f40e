#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

class ZoString;

// One typed argument of ZoString::FormatArgs or of the host's logger. The type travels with the value, so a format
// that does not match its arguments prints a zero or nothing instead of reading memory it should not.
// A cell only points at a text; it must not outlive the argument it was made from.
struct ZoFormatArg
{
    enum class Type : std::uint32_t
    {
        Empty = 0,
        UTF8Text = 1,
        WideText = 2,
        String = 3,
        Integer = 4,
        Double = 5,
    };

    constexpr ZoFormatArg() = default;
    constexpr ZoFormatArg(const char* value) : type(Type::UTF8Text), utf8Text(value) {}
    constexpr ZoFormatArg(const wchar_t* value) : type(Type::WideText), wideText(value) {}
    constexpr ZoFormatArg(const ZoString& value) : type(Type::String), string(&value) {}

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T>
    constexpr ZoFormatArg(T value) : type(Type::Integer), integer(static_cast<std::int64_t>(value)) {}

    template <std::floating_point T>
    constexpr ZoFormatArg(T value) : type(Type::Double), real(static_cast<double>(value))
    {
    }

    // Handles and all other pointers travel as integers.
    ZoFormatArg(const void* value) : type(Type::Integer), integer(reinterpret_cast<std::intptr_t>(value)) {}

    Type type = Type::Empty;
    union
    {
        std::int64_t integer = 0;
        double real;
        const char* utf8Text;
        const wchar_t* wideText;
        const ZoString* string;
    };
};

// NOLINTNEXTLINE(readability-magic-numbers): the host's size and offset of a cell.
static_assert(sizeof(ZoFormatArg) == 16 && offsetof(ZoFormatArg, integer) == 8, "The host reads these cells");

// The host's logger always receives this many cells.
inline constexpr int kLogArgumentCount = 20;

// `Count` cells on the stack, filled in argument order, with the array of pointers to them that formatters take.
template <int Count>
class ZoFormatArgList
{
public:
    template <typename... Args>
    requires(sizeof...(Args) <= Count) explicit ZoFormatArgList(const Args&... args) : m_cells{ZoFormatArg(args)...}
    {
        auto pointer = m_pointers.begin();
        for (const ZoFormatArg& cell : m_cells)
            *pointer++ = &cell;
    }

    ZoFormatArgList(const ZoFormatArgList&) = delete;
    ZoFormatArgList& operator=(const ZoFormatArgList&) = delete;

    [[nodiscard]] const ZoFormatArg* const* GetCells() const { return m_pointers.data(); }
    [[nodiscard]] int GetCount() const { return Count; }

private:
    std::array<ZoFormatArg, Count> m_cells;
    std::array<const ZoFormatArg*, Count> m_pointers;
};
