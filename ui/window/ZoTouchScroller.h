#pragma once

#include <optional>

// Turns the positions of a moving finger into scroll steps. A point that follows a pause starts a new stroke.
class ZoTouchScroller
{
public:
    // The vertical step since the previous point, positive when the finger moved up; 0 at the start of a stroke.
    [[nodiscard]] int Step(int y, double msSincePreviousPoint)
    {
        const bool continues = m_anchor && msSincePreviousPoint <= kStrokePauseMs;
        const int step = continues ? *m_anchor - y : 0;
        m_anchor = y;
        return step;
    }

private:
    static constexpr double kStrokePauseMs = 100;

    std::optional<int> m_anchor;
};
