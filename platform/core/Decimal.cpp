#include "platform/core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/ConversionError.h"

namespace engine {

namespace {

constexpr unsigned __int128 kLimit = static_cast<unsigned __int128>(1) << 96;
constexpr int kMaxScale = 28;

unsigned __int128 PowerOfTen(int n) {
    unsigned __int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

[[noreturn]] void Overflow() {
    throw OverflowError("Value was either too large or too small for a Decimal.");
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) Overflow();
    // Fifteen significant digits: "d.ddddddddddddde+XX".
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char* p = buf;
    Decimal d;
    if (*p == '-') {
        d.negative_ = true;
        ++p;
    }
    std::uint64_t digits = 0;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    int exponent = 0;
    const char* e = p + 1;  // past the 'e'
    if (e < res.ptr && *e == '+') ++e;
    std::from_chars(e, res.ptr, exponent);
    if (digits == 0) return Decimal();
    // value = digits * 10^(exponent - 14)
    const int exp10 = exponent - 14;
    if (exp10 >= 0) {
        if (exp10 > kMaxScale) Overflow();
        d.mantissa_ = static_cast<unsigned __int128>(digits) * PowerOfTen(exp10);
        if (d.mantissa_ >= kLimit) Overflow();
        return d;
    }
    int scale = -exp10;
    unsigned __int128 m = digits;
    if (scale > kMaxScale) {
        // Round once, half to even, to 28 decimal places.
        const int drop = scale - kMaxScale;
        if (drop > 16) return Decimal();  // below 10^-28 / 2
        const unsigned __int128 div = PowerOfTen(drop);
        const unsigned __int128 rest = m % div;
        m /= div;
        if (rest * 2 > div || (rest * 2 == div && (m & 1) != 0)) ++m;
        scale = kMaxScale;
        if (m == 0) return Decimal();
    }
    d.mantissa_ = m;
    d.scale_ = scale;
    return d.Normalized();
}

Decimal Decimal::Normalized() const {
    Decimal d = *this;
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    if (d.mantissa_ == 0) d.negative_ = false;
    return d;
}

std::string Decimal::ToString() const {
    std::string digits;
    unsigned __int128 m = mantissa_;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (static_cast<int>(digits.size()) <= scale_) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
    if (negative_ && mantissa_ != 0) digits.insert(digits.begin(), '-');
    return digits;
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

bool operator==(const Decimal& a, const Decimal& b) {
    const Decimal x = a.Normalized();
    const Decimal y = b.Normalized();
    return x.negative_ == y.negative_ && x.mantissa_ == y.mantissa_ && x.scale_ == y.scale_;
}

}  // namespace engine
