#pragma once

#include <type_traits>
#include <utility>

// Gives a variable another value until the scope ends. The variable must outlive the scope, so this is not for a
// member of a window across a call that may destroy it.
template <typename T>
class [[nodiscard]] ZoScopedValue
{
public:
    ZoScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_saved(std::exchange(variable, std::move(value)))
    {
    }
    ZoScopedValue(const ZoScopedValue&) = delete;
    ZoScopedValue& operator=(const ZoScopedValue&) = delete;
    ~ZoScopedValue() { m_variable = std::move(m_saved); }

private:
    T& m_variable;
    T m_saved;
};
