#pragma once

#include <cassert>
#include <optional>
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
    ZoSurvived(T value) : m_value(std::move(value)) {} // NOLINT(google-explicit-constructor): reads as a return

    // The object is gone, and so there is no answer.
    static ZoSurvived Gone() { return ZoSurvived(); }

    [[nodiscard]] ZoFate Fate() const { return m_value ? ZoFate::Alive : ZoFate::Gone; }
    [[nodiscard]] bool IsGone() const { return !m_value; }

    // Only for a survivor.
    [[nodiscard]] const T& Value() const
    {
        assert(m_value);
        return *m_value; // NOLINT(bugprone-unchecked-optional-access): a caller asks only after IsGone said no
    }

private:
    ZoSurvived() = default;

    std::optional<T> m_value;
};
