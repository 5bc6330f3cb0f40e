#pragma once

#include "core/text/ZoString.h"

// For hostile inputs. A test of linear cost makes its input so large that a quadratic algorithm would run into the
// test's time limit, and then checks only the result.
inline ZoString RepeatedText(ZoTextView piece, int count)
{
    ZoString text;
    text.Reserve(piece.size() * static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        text.Append(piece);
    return text;
}
