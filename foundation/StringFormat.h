#pragma once
// The one composite formatter of the shell: fills "{index[,alignment][:format]}" items with
// arguments the way the gameplay language does, numbers in the invariant culture (dot
// decimal separator, comma grouping). Every composite format of the shell and of the
// gameplay module goes through here; anything it does not cover is a FormatError that
// names the format, never a crash and never a silently different text.
//
// How to call it:
//   FormatText("{0}+{1}={2}", 1, 2, "three");     // "1+2=three"
//   FormatText("{0,5}|{0,-5}|", 42);               // "   42|42   |"
//   FormatText("{0:#,##0.0} fps", 1234.56);        // "1,234.6 fps"
//   FormatValue(engine::Value(fps), "#,##0.0 fps"); // one value, as value.ToString(format)
//   FormatComposite(format, args);                  // arguments already boxed
//
// Composite items: "{{" and "}}" are literal braces; the index is decimal digits, optionally
// followed by spaces; the alignment is ",", an optional "-" and digits (right-aligned when
// positive, left when negative, padded with spaces, at most 100,000 wide); the format runs
// from ":" to the next "}" and may not hold "{". "{}" and an index past the arguments are
// errors.
//
// Formats of a number (Int32, Int64, Float, Double):
//   (none)        the value's own text form ("7", "2.5", "1E+15")
//   D[n] / d[n]   integers only: decimal digits, zero-padded to n           {0:D3} 7 -> "007"
//   X[n] / x[n]   integers only: hexadecimal of the value's width, upper /
//                 lower case, zero-padded to n                               {0:x4} 255 -> "00ff"
//   F[n] / f[n]   fixed point, n decimals (2 when omitted)                   {0:F2} 3.14159 -> "3.14"
//   N[n] / n[n]   fixed point with comma grouping, n decimals (2 default)   {0:N0} 1234567 -> "1,234,567"
//   custom        "0" forced digit, "#" optional digit, the first "." the
//                 decimal point, "," between integer placeholders turns on
//                 grouping; other characters are copied as they stand       {0:#,##0.0} 1234.56 -> "1,234.6"
// n is 0 to 99. Rounding is half away from zero, applied to the shortest decimal digits that
// read back to the value (so 1.005 with F2 gives "1.01", as the number was written). A result
// that rounds to zero carries no minus sign. NaN and the infinities give "NaN", "Infinity"
// and "-Infinity" under every format. Other standard letters (G, E, C, P, R...), custom
// formats without a digit placeholder and the custom features ";" sections, "%", "‰",
// exponents, quoted or escaped literals and scaling commas are FormatErrors.
//
// Other arguments (text, booleans, null, objects, collections) print their text form; a
// format given with them must still be one of the above, and is otherwise ignored, as the
// gameplay language ignores formats on values that are not numbers.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fills format with args (see above).
std::string FormatComposite(std::string_view format, std::span<const engine::Value> args);

// The text of one value under one format item's format ("" for the value's own text form).
std::string FormatValue(const engine::Value& value, std::string_view format);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const engine::Value values[] = {engine::Value(args)...};
    return FormatComposite(format, std::span<const engine::Value>(values, sizeof...(Args)));
}

inline std::string FormatText(std::string_view format) { return FormatComposite(format, {}); }
