/*
 * Checks conversion between double, integers and Decimal by comparing exact text, thrown errors
 * and equality. The cases sit in tables, so a new edge case is one more row or list entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/ConversionError.h"
#include "platform/core/Decimal.h"

using engine::Decimal;

namespace {

TEST(DecimalTest, FromDoubleKeepsFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // Values are rounded to fifteen significant digits: 123456789012345678 keeps 123456789012346
    // and is filled up with zeros. Negative zero loses its sign in the text.
    const Case cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345678.0, "123456789012346000"},
        {1e-28, "0.0000000000000000000000000001"},
        {4e-29, "0"},  // below half of the smallest step
        {-0.0, "0"},
        {7.9e28, "79000000000000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.text) << c.value;
}

TEST(DecimalTest, OutOfRangeDoublesOverflow) {
    // NaN has to throw the same error as infinity and as finite values past the range; 7.9e28 in
    // the table above still fits.
    for (const double v : {8e28, -8e28, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_THROW(Decimal::FromDouble(v), engine::OverflowError) << v;
}

TEST(DecimalTest, IntegersConvertExactlyAndCompareByValue) {
    EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(10), Decimal::FromDouble(10.0));
    EXPECT_EQ(Decimal(0), Decimal::FromDouble(-0.0));
    EXPECT_FALSE(Decimal(1) == Decimal(-1));
    EXPECT_EQ(Decimal::FromDouble(0.25).ToDouble(), 0.25);
}

}  // namespace
