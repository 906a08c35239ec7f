#pragma once
// Numbers read from files become ints through these: a plain cast of a NaN, an infinity or a
// number past int's range is undefined behaviour, and a file can hold any of them. Here a NaN
// reads as 0 and everything else is held to int's range.
#include <climits>
#include <cmath>
#include <cstdlib>

namespace loom {

// Drops the fraction, as a cast does.
inline int truncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// Rounds halves away from zero, as std::lround does.
inline int roundToInt(double v) { return truncToInt(std::round(v)); }

// A whole number of a wider type.
inline int clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

inline int clampToInt(unsigned long long v) { return v > INT_MAX ? INT_MAX : static_cast<int>(v); }

// The leading whole number of a text as strtol reads it (blanks, a sign, digits), held to
// int's range; 0 when there is none. (strtoll itself holds a longer one to its own range.)
inline int parseIntClamped(const char* text) { return clampToInt(std::strtoll(text, nullptr, 10)); }

} // namespace loom
