#pragma once
// The general text form of a double, locale-independent, as the managed runtime writes it:
// the shortest digits that read back to the same value, in fixed notation unless the value
// is below 1E-04 or its integer part has more places than max(15, its digit count), then
// as d[.ddd]E+XX (at least two exponent digits); "3", "0.0001", "1E-05", "1E+15",
// "9007199254740992", "-0". Non-finite values give "NaN", "Infinity" and "-Infinity".
// Written into a caller's buffer, so that the JSON writer formats without allocating.

#include <cstddef>
#include <string>

namespace text {

// Room WriteGeneral needs at most.
inline constexpr size_t GeneralMaxLength = 32;

// Writes the text at out, which has room for GeneralMaxLength characters; returns its end.
char* WriteGeneral(char* out, double value);

std::string FormatGeneral(double value);

}  // namespace text
