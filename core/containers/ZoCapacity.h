#pragma once

// How much room an array, a string or a map makes when asked for some: exactly that, or by its growth rule, which
// leaves spare room so that a series of additions reallocates only now and then.
enum class ZoCapacity
{
    Grown,
    Exact,
};
