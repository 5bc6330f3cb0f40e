#pragma once

// Whether two null-terminated texts are the same, character for character. A module without a run-time has no wcscmp.
inline bool IsSameText(const wchar_t* text, const wchar_t* other)
{
    while (*text && *text == *other)
        ++text, ++other;
    return *text == *other;
}
