#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"
#include "platform/core/TextCodec.h"

namespace {

// The text of one string written inside an array (validation needs a container).
std::string Escaped(std::string_view s) {
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(s);
    w.WriteArrayEnd();
    const std::string text = w.ToString();
    return text.substr(1, text.size() - 2);
}

std::string Number(double d) {
    JsonWriter w;
    w.Validate = false;
    w.Write(d);
    return w.ToString();
}

TEST(JsonWriterTest, StringEscapes) {
    struct Case {
        const char* label;
        std::string input;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", "abc XYZ 09 ~!", "\"abc XYZ 09 ~!\""},
        {"e acute and line feed", "\xC3\xA9\n", "\"\\u00E9\\n\""},
        {"short escapes", "\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {"quote and backslash", "\"\\", "\"\\\"\\\\\""},
        {"slash and apostrophe as they are", "/'", "\"/'\""},
        {"other control characters", std::string("\x01\v\x1F\0", 4), "\"\\u0001\\u000B\\u001F\\u0000\""},
        {"DEL", "\x7F", "\"\\u007F\""},
        {"CJK", "\xE4\xB8\xAD", "\"\\u4E2D\""},
        {"beyond U+FFFF as a surrogate pair", "\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},
        {"lone surrogate (WTF-8)", "\xED\xA0\x80", "\"\\uD800\""},
        {"invalid byte", "a\xFFz", "\"a\\uFFFDz\""},
        {"empty", "", "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Escaped(c.input), c.written) << c.label;
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(static_cast<const char*>(nullptr));
    EXPECT_EQ(w.ToString(), "[\"\"");
}

// What the escape rules make of text, unit by unit from the general decoder.
std::string EscapedByRule(std::string_view s) {
    std::string out = "\"";
    for (const char16_t u : text::Utf8ToUtf16(s)) {
        switch (u) {
            case '\b':
                out += "\\b";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            default:
                break;
        }
        if (u >= 32 && u <= 126) {
            out += static_cast<char>(u);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(u));
            out += hex;
        }
    }
    return out + "\"";
}

// Plain runs are copied in blocks and well-formed sequences decoded on the spot: a special
// byte or sequence at any offset, alone or before others, must come out as the rules say.
TEST(JsonWriterTest, EscapesHoldAtEveryOffset) {
    const std::vector<std::string> specials = {"\"",
                                               "\\",
                                               "\x1F",
                                               std::string(1, '\0'),
                                               "\x7F",
                                               "\n",
                                               "\xC3\xA9",
                                               "\xE4\xB8\xAD",
                                               "\xF0\x9F\x98\x80",
                                               "\xED\xA0\x80",
                                               "\xED\xB0\x80",
                                               "\xFF",
                                               "\xC0\xAF",
                                               "\xE0\x80\xAF",
                                               "\xF4\x90\x80\x80",
                                               "\xE4\xB8",
                                               "\xC3\xA9\xFF\xE4\xB8\xAD",
                                               "\xF0\x9F\x98\x80\xED\xA0\x80z"};
    for (const std::string& special : specials) {
        for (size_t offset = 0; offset <= 17; ++offset) {
            for (const char* tail : {"", "tail of plain text", "\xE4\xB8\xAD"}) {
                const std::string input = std::string(offset, 'a') + special + tail;
                EXPECT_EQ(Escaped(input), EscapedByRule(input)) << "offset " << offset;
            }
        }
    }
}

TEST(JsonWriterTest, EscapedTextReadsBackToTheSameUnits) {
    const std::string original = "\xC3\xA9\n\x01\x7F\xE4\xB8\xAD\xF0\x9F\x98\x80\xED\xA0\x80\"\\/";
    JsonReader r("[" + Escaped(original) + "]");
    ASSERT_TRUE(r.Read());
    ASSERT_TRUE(r.Read());
    EXPECT_EQ(std::get<std::string>(r.Value()), original);
}

TEST(JsonWriterTest, DoubleLayout) {
    struct Case {
        double value;
        const char* written;
    };
    const std::vector<Case> cases = {
        {3, "3.0"},
        {1e20, "1E+20"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {1e14, "100000000000000.0"},
        {123456789012345.6, "123456789012345.6"},
        {1234567890123456.7, "1234567890123456.8"},  // 17 digits: fixed up to 17 places
        {9007199254740992.0, "9007199254740992.0"},
        {1e16, "1E+16"},
        {12345678901234567890.0, "1.2345678901234567E+19"},
        {0.1 + 0.2, "0.30000000000000004"},
        {2.5, "2.5"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {-1.5e-7, "-1.5E-07"},
        {5e-324, "5E-324"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {100, "100.0"},
        {1e-40, "1E-40"},
        {-2e-39, "-2E-39"},
        {1e100, "1E+100"},
        {1.011811136e102, "1.011811136E+102"},
        {-1e-300, "-1E-300"},
    };
    for (const auto& c : cases) EXPECT_EQ(Number(c.value), c.written) << c.written;
}

TEST(JsonWriterTest, DoublesReadBackExactly) {
    for (double d :
         {0.1 + 0.2, 1.0 / 3, 1e-300, 123456.789e100, 5e-324, 2.2250738585072014e-308, 9007199254740993.0}) {
        JsonReader r("[" + Number(d) + "]");
        ASSERT_TRUE(r.Read());
        ASSERT_TRUE(r.Read());
        ASSERT_EQ(r.Token(), JsonToken::Double);
        const double back = std::get<double>(r.Value());
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << Number(d);
    }
}

TEST(JsonWriterTest, NonFiniteDoublesAreRefused) {
    for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        JsonWriter w;
        w.WriteArrayStart();
        EXPECT_THROW(w.Write(d), JsonException);
        EXPECT_EQ(w.ToString(), "[");
    }
}

TEST(JsonWriterTest, IntegersBooleansAndDecimals) {
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(std::numeric_limits<int32_t>::min());
    w.Write(std::numeric_limits<int64_t>::min());
    w.Write(std::numeric_limits<uint64_t>::max());
    w.Write(true);
    w.Write(false);
    w.WriteDecimal("1.50");
    w.WriteDecimal("-7");
    w.WriteArrayEnd();
    EXPECT_EQ(w.ToString(), "[-2147483648,-9223372036854775808,18446744073709551615,true,false,1.50,-7]");
    JsonWriter bad;
    bad.WriteArrayStart();
    for (const char* t : {"", "1.", ".5", "1e5", "+1", "abc"})
        EXPECT_THROW(bad.WriteDecimal(t), std::invalid_argument) << t;
}

std::string Pretty(const std::function<void(JsonWriter&)>& write, int indent = 4) {
    JsonWriter w;
    w.PrettyPrint = true;
    w.IndentValue = indent;
    write(w);
    return w.ToString();
}

TEST(JsonWriterTest, PrettyPrintedTexts) {
    EXPECT_EQ(Pretty([](JsonWriter& w) {
                  w.WriteObjectStart();
                  w.WritePropertyName("abc");
                  w.Write(1);
                  w.WritePropertyName("a");
                  w.WriteArrayStart();
                  w.Write(2);
                  w.WriteArrayEnd();
                  w.WriteObjectEnd();
              }),
              "\n{\n    \"abc\" : 1,\n    \"a\"   : [\n        2\n    ]\n}");
    // The padding only grows: a then abc both get one space.
    EXPECT_EQ(Pretty([](JsonWriter& w) {
                  w.WriteObjectStart();
                  w.WritePropertyName("a");
                  w.Write(1);
                  w.WritePropertyName("abc");
                  w.Write(2);
                  w.WriteObjectEnd();
              }),
              "\n{\n    \"a\" : 1,\n    \"abc\" : 2\n}");
    EXPECT_EQ(Pretty([](JsonWriter& w) {
                  w.WriteObjectStart();
                  w.WriteObjectEnd();
              }),
              "\n{\n}");
    EXPECT_EQ(Pretty(
                  [](JsonWriter& w) {
                      w.WriteArrayStart();
                      w.WriteObjectStart();
                      w.WritePropertyName("\xE4\xB8\xAD");  // one UTF-16 unit, escaped to six characters
                      w.Write("x");
                      w.WritePropertyName("ab");
                      w.WriteArrayStart();
                      w.WriteArrayEnd();
                      w.WriteObjectEnd();
                      w.Write(3.0);
                      w.WriteArrayEnd();
                  },
                  2),
              "\n[\n  {\n    \"\\u4E2D\" : \"x\",\n    \"ab\" : [\n    ]\n  },\n  3.0\n]");
}

TEST(JsonWriterTest, ValidationFailures) {
    struct Case {
        const char* label;
        std::function<void(JsonWriter&)> before;
        std::function<void(JsonWriter&)> failing;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"value at the top", [](JsonWriter&) {}, [](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
        {"text at the top", [](JsonWriter&) {}, [](JsonWriter& w) { w.Write("a"); },
         "Can't add a value here"},
        {"second text",
         [](JsonWriter& w) {
             w.WriteArrayStart();
             w.WriteArrayEnd();
         },
         [](JsonWriter& w) { w.WriteArrayStart(); }, "A complete JSON symbol has already been written"},
        {"close after the end",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WriteObjectEnd();
         },
         [](JsonWriter& w) { w.WriteObjectEnd(); }, "A complete JSON symbol has already been written"},
        {"close array at the top", [](JsonWriter&) {}, [](JsonWriter& w) { w.WriteArrayEnd(); },
         "Can't close an array here"},
        {"close array in an object", [](JsonWriter& w) { w.WriteObjectStart(); },
         [](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here"},
        {"close object in an array", [](JsonWriter& w) { w.WriteArrayStart(); },
         [](JsonWriter& w) { w.WriteObjectEnd(); }, "Can't close an object here"},
        {"close object while a value is due",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
         },
         [](JsonWriter& w) { w.WriteObjectEnd(); }, "Can't close an object here"},
        {"array where a property is due", [](JsonWriter& w) { w.WriteObjectStart(); },
         [](JsonWriter& w) { w.WriteArrayStart(); }, "Expected a property"},
        {"object where a property is due", [](JsonWriter& w) { w.WriteObjectStart(); },
         [](JsonWriter& w) { w.WriteObjectStart(); }, "Expected a property"},
        {"property in an array", [](JsonWriter& w) { w.WriteArrayStart(); },
         [](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here"},
        {"property at the top", [](JsonWriter&) {}, [](JsonWriter& w) { w.WritePropertyName("a"); },
         "Can't add a property here"},
        {"two names in a row",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
         },
         [](JsonWriter& w) { w.WritePropertyName("b"); }, "Can't add a property here"},
        {"value without a name", [](JsonWriter& w) { w.WriteObjectStart(); },
         [](JsonWriter& w) { w.Write(true); }, "Can't add a value here"},
        {"second value for one name",
         [](JsonWriter& w) {
             w.WriteObjectStart();
             w.WritePropertyName("a");
             w.Write(1);
         },
         [](JsonWriter& w) { w.Write(2); }, "Can't add a value here"},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        c.before(w);
        const std::string text = w.ToString();
        try {
            c.failing(w);
            ADD_FAILURE() << c.label << ": no failure";
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
        EXPECT_EQ(w.ToString(), text) << c.label << ": a refused item writes nothing";
    }
}

TEST(JsonWriterTest, WithoutValidationWritesWhatItIsTold) {
    JsonWriter w;
    w.Validate = false;
    w.Write(1);
    w.Write("a");
    w.WriteArrayEnd();  // nothing open: the root level stays
    w.WriteObjectEnd();
    w.WriteArrayStart();
    w.Write(2);
    w.WriteArrayEnd();
    EXPECT_EQ(w.ToString(), "1,\"a\"]},[2]");
}

TEST(JsonWriterTest, ResetAndSinks) {
    JsonWriter own;
    own.WriteArrayStart();
    own.WriteArrayEnd();
    own.Reset();
    EXPECT_EQ(own.ToString(), "");
    own.WriteObjectStart();  // no "complete symbol" failure after Reset
    own.WriteObjectEnd();
    EXPECT_EQ(own.ToString(), "{}");
    EXPECT_EQ(own.TextWriter(), nullptr);
    EXPECT_EQ(std::move(own).ToString(), "{}");  // handed over
    EXPECT_EQ(own.ToString(), "");

    std::string sb = "prefix:";
    JsonWriter builder(sb);
    builder.WriteArrayStart();
    builder.Write(1);
    EXPECT_EQ(sb, "prefix:[1");
    builder.WriteArrayEnd();
    EXPECT_EQ(builder.ToString(), "prefix:[1]");
    builder.Reset();
    EXPECT_EQ(sb, "");

    std::ostringstream out;
    JsonWriter stream(out);
    EXPECT_EQ(stream.TextWriter(), &out);
    stream.WriteObjectStart();
    stream.WritePropertyName("k");
    EXPECT_EQ(out.str(), "{\"k\":");  // each call reaches the stream before it returns
    stream.Write(int64_t{5});
    stream.WriteObjectEnd();
    EXPECT_EQ(out.str(), "{\"k\":5}");
    EXPECT_EQ(stream.ToString(), "");
}

}  // namespace
