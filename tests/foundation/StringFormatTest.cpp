#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/StringFormat.h"

namespace {

struct Case {
    const char* format;
    engine::Value arg;
    const char* text;
};

void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const engine::Value args[] = {c.arg};
        EXPECT_EQ(FormatComposite(c.format, args), c.text) << c.format << " with " << c.arg.ToString();
    }
}

TEST(StringFormatTest, CompositeItemsAndStandardFormats) {
    ExpectCases({
        {"{0}", 7, "7"},
        {"{0}", 2.5, "2.5"},
        {"{0}", "a", "a"},
        {"{0,5}", 42, "   42"},
        {"{0,-5}", 42, "42   "},
        {"{0,2}", 12345, "12345"},  // never cut
        {"[{0 , -4 }]", 7, "[7   ]"},
        {"{0,4}", "中文", "  中文"},  // width counts characters, not bytes
        {"{0:D3}", 7, "007"},
        {"{0:D3}", -7, "-007"},
        {"{0:d}", -12, "-12"},
        {"{0:D}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F0}", 3.5, "4"},
        {"{0:F2}", 1.005, "1.01"},  // the digits as written, not the binary neighbour below
        {"{0:F}", 1, "1.00"},
        {"{0:F2}", 0.125f, "0.13"},
        {"{0:F1}", 0.96, "1.0"},
        {"{0:F2}", -0.001, "0.00"},  // rounds to zero: no minus sign
        {"{0:F3}", 1e-7, "0.000"},
        {"{0:F0}", 1e20, "100000000000000000000"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", 1234.5, "1,234.50"},
        {"{0:N}", -999999.999, "-1,000,000.00"},
        {"{0:n1}", 12.34, "12.3"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:x}", int64_t{-1}, "ffffffffffffffff"},
        {"{0:F2}", std::nan(""), "NaN"},
        {"{0:N1}", -INFINITY, "-Infinity"},
        {"{0:D3}", "text", "text"},  // formats leave texts alone
        {"{0:F2}", true, "True"},
        {"{{{0}}}", 1, "{1}"},
        {"}}{{", 0, "}{"},
    });
}

TEST(StringFormatTest, CustomNumberFormats) {
    ExpectCases({
        {"{0:00}", 7, "07"},
        {"{0:00}", 123, "123"},
        {"{0:0.00}", 2.5, "2.50"},
        {"{0:#,##0.0}", 1234.56, "1,234.6"},
        {"{0:#,##0.0}", 1234567.89, "1,234,567.9"},
        {"{0:#,##0.0}", -0.04, "0.0"},
        {"{0:#,##0.0 fps}", 0.0, "0.0 fps"},
        {"{0:#,##0.0 fps}", 500.0f, "500.0 fps"},
        {"{0:0.##}", 1.0, "1"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.#0}", 1.5, "1.50"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:.00}", 1.5, "1.50"},
        {"{0:#}", 0, ""},
        {"{0:0-00}", 5, "0-05"},
        {"{0:0-00}", 12345, "123-45"},
        {"{0:#,#}", 1234567, "1,234,567"},
        {"{0:第0名}", 3, "第3名"},
        {"{0:0 EUR}", 9, "9 EUR"},
    });
    EXPECT_EQ(FormatValue(engine::Value(1234.56), "#,##0.0 fps"), "1,234.6 fps");
    EXPECT_EQ(FormatValue(engine::Value(12), ""), "12");
}

TEST(StringFormatTest, UncoveredAndMalformedFormatsAreErrorsNamingTheFormat) {
    const char* bad[] = {
        "{}",
        "{0",
        "{0:D3",
        "{a}",
        "{0}}x}",
        "x}",
        "{ 0}",
        "{0,}",
        "{0,x}",
        "{1}",
        "{0:G}",
        "{0:E2}",
        "{0:P}",
        "{0:C}",
        "{0:R}",
        "{0:0;-0}",
        "{0:0%}",
        "{0:0E+0}",
        "{0:'x'0}",
        "{0:\\#0}",
        "{0:0,}",
        "{0:,0}",
        "{0:0.0,0}",
        "{0:0.0.0}",
        "{0:fps}",
        "{0:D100}",
        "{0,1000000}",
        "{0:{1}}",
        "{0:0\xE2\x80\xB0}",
    };
    for (const char* format : bad) {
        const engine::Value args[] = {engine::Value(2.5)};
        try {
            FormatComposite(format, args);
            ADD_FAILURE() << format << " was accepted";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
        }
    }
    // D and X need integers; a format is checked even where a text would ignore it.
    EXPECT_THROW(FormatText("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(FormatText("{0:x}", 1.5f), FormatError);
    EXPECT_THROW(FormatText("{0:Q}", "text"), FormatError);
    EXPECT_THROW(FormatValue(engine::Value(1), "G"), FormatError);
}

}  // namespace
