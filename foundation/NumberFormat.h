#pragma once
// The general text form of a double, locale-independent: the shortest digits that read
// back to the same value, in fixed notation when the decimal exponent lies in -5 < e < 15
// and as d[.ddd]E+XX (at least two exponent digits) otherwise; "3", "0.0001", "1E-05",
// "1E+15", "-0". Non-finite values give "NaN", "Infinity" and "-Infinity".

#include <cstddef>
#include <string>

namespace text {

// Room WriteGeneral needs at most.
inline constexpr size_t GeneralMaxLength = 32;

// Writes the text at out, which has room for GeneralMaxLength characters; returns its end.
char* WriteGeneral(char* out, double value);

std::string FormatGeneral(double value);

}  // namespace text
