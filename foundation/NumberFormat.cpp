/*
 * Splits a double's shortest scientific form into sign, digits and exponent, then lays the digits
 * out in fixed or exponent notation. AppendGeneral adds to the caller's string and keeps what is
 * there; FormatGeneral starts from an empty one.
 */
#include "foundation/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace text {

void AppendGeneral(std::string& out, double value) {
    // Non-finite values leave first, because their text has no digits or exponent to split.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    // Shortest round-trip digits in scientific form: [-]d[.ddd]e(+|-)XX.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    const char* end = res.ptr;
    char digits[20];
    int count = 0;
    // The sign comes from the text, not from a comparison with 0, so negative zero keeps it.
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    int exponent = std::atoi(p + 1);  // after 'e': sign and digits

    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            // Digits 12345 with exponent 2 give "123.45"; digits 15 with exponent 3 are padded to
            // "1500".
            const int intDigits = exponent + 1;
            for (int i = 0; i < intDigits; ++i) out.push_back(i < count ? digits[i] : '0');
            if (count > intDigits) {
                out.push_back('.');
                out.append(digits + intDigits, count - intDigits);
            }
        } else {
            out += "0.";
            // Digits 12 with exponent -4 get three zeros: "0.00012".
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(digits, count);
        }
        return;
    }
    out.push_back(digits[0]);
    if (count > 1) {
        out.push_back('.');
        out.append(digits + 1, count - 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    if (exponent < 0) exponent = -exponent;
    if (exponent < 10) out.push_back('0');
    char e[8];
    const auto er = std::to_chars(e, e + sizeof e, exponent);
    out.append(e, er.ptr);
}

std::string FormatGeneral(double value) {
    std::string out;
    AppendGeneral(out, value);
    return out;
}

}  // namespace text
