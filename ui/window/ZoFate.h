#pragma once

#include <cassert>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// What a call that may delete its object answers: whether the object is still of use. A caller that ignores it
// does not build, so every path past such a call has decided whether to go on.
//
//     if (Fire(ZO_NOTIFY_CLICK) == ZoFate::Gone)
//         return ZoFate::Gone;
// The formatter reads the attribute as the start of a braced initializer.
// clang-format off
enum class [[nodiscard]] ZoFate
{
    Alive,
    Gone,
};
// clang-format on

// The fate of a call that also answers a value, which exists only while the object survived.
//
//     const ZoSurvived<bool> moved = ScrollTo(x, y, scroll);
//     if (moved.IsGone())
//         return ZoFate::Gone;
//     if (moved.Value()) ...
template <class T>
class [[nodiscard]] ZoSurvived
{
public:
    // The object survived, and this is the answer.
    // Implicit, so that a function answers its value with a plain return.
    ZoSurvived(T value) : m_value(std::move(value)) {}

    // The object is gone, and so there is no answer.
    static ZoSurvived Gone() { return ZoSurvived(); }

    [[nodiscard]] ZoFate Fate() const { return m_value.has_value() ? ZoFate::Alive : ZoFate::Gone; }
    [[nodiscard]] bool IsGone() const { return !m_value.has_value(); }

    // Only for a survivor.
    [[nodiscard]] const T& Value() const
    {
        assert(m_value.has_value());
        return *m_value; // NOLINT(bugprone-unchecked-optional-access): the assert holds it to survivors
    }

private:
    ZoSurvived() = default;

    std::optional<T> m_value;
};

// Makes a call that may delete the object that `probe` watches, and answers the object's fate, with the call's value
// beside it when it has one. The probe is made for the call and lives until it returns:
//
//     return ZoWatched(ZoWndDeleteProbe(this), [&] { FireCallback(code, data); });
template <class Probe, std::invocable Call>
auto ZoWatched(const Probe& probe, Call&& call)
{
    using Result = std::invoke_result_t<Call>;
    if constexpr (std::is_void_v<Result>)
    {
        std::invoke(std::forward<Call>(call));
        return probe.Fate();
    }
    else
    {
        Result value = std::invoke(std::forward<Call>(call));
        return probe.IsGone() ? ZoSurvived<Result>::Gone() : ZoSurvived<Result>(std::move(value));
    }
}
