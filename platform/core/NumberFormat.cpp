#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace text {

namespace {

constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Values with few decimals, 1e-4 <= |v| < 1e15 (or zero, always fixed), which is most of what games
// write, without the general shortest-digits search. m = round(v * 10^k) for the smallest
// k whose m reads back exactly: (double)m / 10^k is then the correctly rounded value of
// the decimal (both operands are exact), and with |m| < 2^50 no other k-digit decimal reads
// back to v, so this is the shortest (and nearest) form. Returns null when v does not fit.
char* WriteFewDecimals(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e15)) return nullptr;
    for (int k = 0; k < 10; ++k) {
        const double scaled = magnitude * kPow10[k];
        if (scaled >= 1125899906842624.0) return nullptr;  // 2^50
        // Rounds half away from zero as llround does (exact here: scaled < 2^50), without its call.
        const auto m = static_cast<uint64_t>(scaled + 0.5);
        if (static_cast<double>(m) / kPow10[k] != magnitude) continue;
        char digits[24];
        const int count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, m).ptr - digits);
        if (std::signbit(value)) *out++ = '-';
        if (count <= k) {  // 0.00ddd
            *out++ = '0';
            *out++ = '.';
            for (int i = count; i < k; ++i) *out++ = '0';
            for (int i = 0; i < count; ++i) *out++ = digits[i];
        } else {
            for (int i = 0; i < count - k; ++i) *out++ = digits[i];
            if (k > 0) *out++ = '.';
            for (int i = count - k; i < count; ++i) *out++ = digits[i];
        }
        return out;
    }
    return nullptr;
}

}  // namespace

char* WriteGeneral(char* out, double value) {
    if (char* end = WriteFewDecimals(out, value)) return end;
    if (std::isnan(value) || std::isinf(value)) {
        const char* word = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
        const size_t n = std::strlen(word);
        std::memcpy(out, word, n);
        return out + n;
    }
    // Shortest round-trip digits in scientific form: [-]d[.ddd]e(+|-)XX.
    char sci[40];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    const char* end = res.ptr;
    char digits[20];
    int count = 0;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    // After 'e': a sign and at least two digits.
    const bool negativeExponent = p[1] == '-';
    int exponent = 0;
    for (p += 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;

    // Fixed while the point falls at most max(15, digits) places after the first digit and
    // the value is not below 1E-04, as the managed runtime lays its doubles out.
    if (exponent >= -4 && exponent + 1 <= std::max(count, 15)) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            for (int i = 0; i < intDigits; ++i) *out++ = i < count ? digits[i] : '0';
            if (count > intDigits) {
                *out++ = '.';
                for (int i = intDigits; i < count; ++i) *out++ = digits[i];
            }
        } else {
            *out++ = '0';
            *out++ = '.';
            for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
            for (int i = 0; i < count; ++i) *out++ = digits[i];
        }
        return out;
    }
    *out++ = digits[0];
    if (count > 1) {
        *out++ = '.';
        for (int i = 1; i < count; ++i) *out++ = digits[i];
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (exponent < 0) exponent = -exponent;
    if (exponent < 10) *out++ = '0';
    return std::to_chars(out, out + 4, exponent).ptr;
}

std::string FormatGeneral(double value) {
    char buf[GeneralMaxLength];
    return std::string(buf, WriteGeneral(buf, value));
}

}  // namespace text
