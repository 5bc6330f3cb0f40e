#pragma once

// Suppresses suggestions while it lives: a chosen result that is being applied writes text that must start no search,
// and moves the focus without hiding anything. Guards nest, and the suppression ends with the outermost one. Made and
// read on the interface thread only.
class [[nodiscard]] ZoSuppressSuggestions
{
public:
    ZoSuppressSuggestions() { ++s_depth; }
    ZoSuppressSuggestions(const ZoSuppressSuggestions&) = delete;
    ZoSuppressSuggestions& operator=(const ZoSuppressSuggestions&) = delete;
    ~ZoSuppressSuggestions() { --s_depth; }

    [[nodiscard]] static bool IsActive() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};
