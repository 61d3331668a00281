#pragma once
// The decimal number of the gameplay language, as far as the shell needs it: an exact
// decimal (a 96-bit integer over a power of ten from 0 to 28) made from integers or, checked
// and rounded to 15 significant digits, from doubles, and written in invariant form.

#include <concepts>
#include <cstdint>
#include <string>

namespace engine {

class Decimal {
  public:
    Decimal() = default;
    // Every integer converts exactly and implicitly, as in the gameplay language.
    template <std::integral I>
    requires(!std::same_as<I, bool>) Decimal(I value) : negative_(value < 0) {
        // The magnitude in unsigned arithmetic: the smallest signed value has no positive twin.
        mantissa_ = value < 0 ? Magnitude(-(static_cast<std::uint64_t>(value)))
                              : Magnitude(static_cast<std::uint64_t>(value));
    }

    // The value rounded to 15 significant digits, with trailing zeros of the fraction dropped
    // (0.1 gives 0.1, 2.50 gives 2.5). OverflowError for NaN, infinities and magnitudes of
    // 79228162514264337593543950335 and above; magnitudes below 1E-28 give 0.
    static Decimal FromDouble(double value);

    double ToDouble() const;
    // Invariant form: an optional "-", the digits, and the fraction when the scale is above 0
    // ("12.5", "-0.001", "100").
    std::string ToString() const;

    // By value: 1.0 equals 1, and -0 equals 0.
    friend bool operator==(const Decimal& a, const Decimal& b);

  private:
    static unsigned __int128 Magnitude(std::uint64_t m) { return m; }
    Decimal Normalized() const;

    unsigned __int128 mantissa_ = 0;  // below 2^96
    int scale_ = 0;                   // 0..28: the value is mantissa / 10^scale
    bool negative_ = false;
};

}  // namespace engine
