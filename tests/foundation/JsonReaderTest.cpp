/*
 * Checks JsonReader one token at a time. Describe turns the current token into a short code and
 * ReadAll joins the codes until the input ends or the reader throws, so most tests compare one
 * line such as "[ I:1 ] end". Token and value belong to the latest Read and have to be looked at
 * before the next one. The tables cover number ranges, syntax errors under each switch and string
 * decoding; the other tests cover successive texts, failures, nesting and streams read in pieces.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/ChunkedStreamBuf.h"
#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"
#include "platform/core/NumberFormat.h"

namespace {

// The letter tells which type holds the value, not just the token kind. std::get throws if the two
// disagree, and ReadAll does not catch that exception, so a mismatch fails the test instead of
// printing something plausible.
std::string Describe(const JsonReader& r) {
    const auto& v = r.Value();
    switch (r.Token()) {
        case JsonToken::ObjectStart:
            return "{";
        case JsonToken::ObjectEnd:
            return "}";
        case JsonToken::ArrayStart:
            return "[";
        case JsonToken::ArrayEnd:
            return "]";
        case JsonToken::PropertyName:
            return "P:" + std::get<std::string>(v);
        case JsonToken::String:
            return "S:" + std::get<std::string>(v);
        case JsonToken::Int:
            return "I:" + std::to_string(std::get<int32_t>(v));
        case JsonToken::Long:
            // A Long token can hold either of two types. 9223372036854775808 is one above the
            // int64_t maximum, is stored as uint64_t and shows as U; smaller ones show as L.
            if (const auto* u = std::get_if<uint64_t>(&v)) return "U:" + std::to_string(*u);
            return "L:" + std::to_string(std::get<int64_t>(v));
        case JsonToken::Double:
            return "D:" + text::FormatGeneral(std::get<double>(v));
        case JsonToken::Boolean:
            return std::get<bool>(v) ? "true" : "false";
        case JsonToken::Null:
            return "null";
        case JsonToken::None:
            break;
    }
    return "?";
}

// Every token until the end of input, then "end", or the failure's message.
std::string ReadAll(JsonReader& r) {
    // Tokens read before a failure stay in the result, so the expected text also fixes where the
    // reader gives up. For "[1x]" it is the opening bracket and then the error, with no number
    // between them.
    std::string out;
    try {
        while (r.Read()) out += Describe(r) + " ";
        out += "end";
    } catch (const JsonException& e) {
        out += std::string("error: ") + e.what();
    }
    return out;
}

std::string ReadAll(const std::string& text, bool comments = true, bool singleQuotes = true) {
    JsonReader r(text);
    // The switches are set before the first Read, so they apply to the whole text.
    r.AllowComments = comments;
    r.AllowSingleQuotedStrings = singleQuotes;
    return ReadAll(r);
}

const std::string kIncomplete = "error: Input doesn't evaluate to proper JSON text";

// Takes a string and not a char, because the reported character may be several bytes long in
// UTF-8.
std::string InvalidChar(const std::string& c) {
    return "error: Invalid character '" + c + "' in input string";
}
std::string InvalidToken(const std::string& t) { return "error: Invalid token '" + t + "' in input string"; }
std::string OutOfRange(const std::string& n) {
    return "error: Number out of range '" + n + "' in input string";
}

TEST(JsonReaderTest, NumberKinds) {
    struct Case {
        const char* number;
        std::string expected;
    };
    // An integer gets the first type that can hold it, in the order int32_t, int64_t, uint64_t. A
    // dot or an exponent makes it a double even when it is whole, as in 1E2. The integer -0 loses
    // its sign while -0.0 keeps it. Values too small for a double become zero, and a zero mantissa
    // stays zero whatever its exponent.
    const std::vector<Case> cases = {
        {"1", "I:1"},
        {"2.5", "D:2.5"},
        {"3e2", "D:300"},
        {"-0", "I:0"},
        {"-0.0", "D:-0"},
        {"2147483647", "I:2147483647"},
        {"-2147483648", "I:-2147483648"},
        {"2147483648", "L:2147483648"},
        {"-2147483649", "L:-2147483649"},
        {"9223372036854775807", "L:9223372036854775807"},
        {"-9223372036854775808", "L:-9223372036854775808"},
        {"9223372036854775808", "U:9223372036854775808"},
        {"18446744073709551615", "U:18446744073709551615"},
        {"1E2", "D:100"},
        {"1e+2", "D:100"},
        {"1e-2", "D:0.01"},
        {"0.1", "D:0.1"},
        {"1.7976931348623157e308", "D:1.7976931348623157E+308"},
        {"4.9e-324", "D:5E-324"},
        {"1e-400", "D:0"},
        {"-1e-400", "D:-0"},
        {"0.000e999999999999", "D:0"},
    };
    for (const auto& c : cases) {
        // The brackets are needed because a number on its own is no valid text for this reader.
        EXPECT_EQ(ReadAll(std::string("[") + c.number + "]"), "[ " + c.expected + " ] end") << c.number;
    }
}

TEST(JsonReaderTest, NumbersBeyondEveryRangeFail) {
    // Integers past the 64-bit ranges do not fall back to double, although a double could hold
    // them approximately. 1.8e308 is just above the largest double, about 1.798e308.
    for (const char* n : {"18446744073709551616", "-9223372036854775809", "1e400", "-1e400", "1.8e308",
                          "123456789012345678901234567890"}) {
        EXPECT_EQ(ReadAll(std::string("[") + n + "]"), "[ " + OutOfRange(n)) << n;
    }
}

TEST(JsonReaderTest, SpecArrayOfNumbers) {
    EXPECT_EQ(ReadAll("[1, 2.5, 3e2, -0, 2147483648, 9223372036854775808]"),
              "[ I:1 D:2.5 D:300 I:0 L:2147483648 U:9223372036854775808 ] end");
}

TEST(JsonReaderTest, AcceptAndRejectWithEachSwitch) {
    struct Case {
        const char* label;
        std::string text;
        std::string byDefault;
        std::string noComments;      // empty: as byDefault
        std::string noSingleQuotes;  // empty: as byDefault
    };
    const std::string quoteA = "{ P:a I:1 } end";
    // Two kinds of error have to be kept apart. "Invalid character" means that no token can be
    // formed, as at the 1 in "[01]". "Invalid token" means that a complete token stands in the
    // wrong place, as the 2 in "[1 2]". A number cut off by the end of input is still delivered
    // before the error. A comment directly after a number is refused even with comments on.
    const std::vector<Case> cases = {
        {"comments and single quotes", "{'a': /* c */ 1} // end", quoteA, "{ P:a " + InvalidChar("/"),
         "{ " + InvalidChar("'")},
        {"line comment to end of input", "[1] // no line feed", "[ I:1 ] end", "[ I:1 ] " + InvalidChar("/"),
         ""},
        {"block comment spanning lines", "[/* a\n * b **/1]", "[ I:1 ] end", "[ " + InvalidChar("/"), ""},
        {"unterminated block comment", "[1] /* open", "[ I:1 ] " + kIncomplete, "[ I:1 ] " + InvalidChar("/"),
         ""},
        {"slash starting no comment", "[/x]", "[ " + InvalidChar("x"), "[ " + InvalidChar("/"), ""},
        {"comment right after a number", "[1/**/]", "[ " + InvalidChar("/"), "", ""},
        {"only a comment", "// nothing", "end", InvalidChar("/"), ""},
        {"single-quoted with a double quote", "['a\"b']", "[ S:a\"b ] end", "", "[ " + InvalidChar("'")},
        {"apostrophe in double quotes", "[\"a'b\"]", "[ S:a'b ] end", "", ""},
        {"escaped apostrophe", "[\"\\'\"]", "[ S:' ] end", "", ""},
        {"unterminated single-quoted", "['abc", "[ " + kIncomplete, "", "[ " + InvalidChar("'")},
        {"empty input", "", "end", "", ""},
        {"whitespace only, 9 to 13", " \t\n\v\f\r", "end", "", ""},
        {"vertical tab between tokens", "[\v1\f]", "[ I:1 ] end", "", ""},
        {"two texts", "{}[]", "{ } [ ] end", "", ""},
        {"lone number", "5", InvalidToken("5"), "", ""},
        {"lone string", "\"abc\"", InvalidToken("string"), "", ""},
        {"lone word", "true", InvalidToken("true"), "", ""},
        {"close first", "]", InvalidToken("]"), "", ""},
        {"extra close", "[]]", "[ ] " + InvalidToken("]"), "", ""},
        {"trailing comma in array", "[1,]", "[ I:1 " + InvalidToken("]"), "", ""},
        {"leading comma", "[,1]", "[ " + InvalidToken(","), "", ""},
        {"trailing comma in object", "{\"a\":1,}", "{ P:a I:1 " + InvalidToken("}"), "", ""},
        {"missing colon", "{\"a\" 1}", "{ P:a " + InvalidToken("1"), "", ""},
        {"missing value", "{\"a\":}", "{ P:a " + InvalidToken("}"), "", ""},
        {"number as name", "{1 :2}", "{ " + InvalidToken("1"), "", ""},
        {"missing comma", "[1 2]", "[ I:1 " + InvalidToken("2"), "", ""},
        {"word after word", "[truefalse]", "[ true " + InvalidToken("false"), "", ""},
        {"words", "[true,false,null]", "[ true false null ] end", "", ""},
        {"capital word", "[True]", "[ " + InvalidChar("T"), "", ""},
        {"cut word", "[nul]", "[ " + InvalidChar("]"), "", ""},
        {"word at end of input", "[tru", "[ " + kIncomplete, "", ""},
        {"leading zero", "[01]", "[ " + InvalidChar("1"), "", ""},
        {"leading dot", "[.5]", "[ " + InvalidChar("."), "", ""},
        {"leading plus", "[+1]", "[ " + InvalidChar("+"), "", ""},
        {"trailing dot", "[1.]", "[ " + InvalidChar("]"), "", ""},
        {"dot then exponent", "[1.e5]", "[ " + InvalidChar("e"), "", ""},
        {"empty exponent", "[1e]", "[ " + InvalidChar("]"), "", ""},
        {"lone minus", "[-]", "[ " + InvalidChar("]"), "", ""},
        {"letter after number", "[1x]", "[ " + InvalidChar("x"), "", ""},
        {"colon after number", "{\"a\":1:}", "{ P:a " + InvalidChar(":"), "", ""},
        {"number at end of input", "[12", "[ I:12 " + kIncomplete, "", ""},
        {"unterminated string", "[\"abc", "[ " + kIncomplete, "", ""},
        {"unterminated array", "[1, 2", "[ I:1 I:2 " + kIncomplete, "", ""},
        {"unterminated object", "{\"a\": 1", "{ P:a I:1 " + kIncomplete, "", ""},
        {"backslash at end of input", "[\"\\", "[ " + kIncomplete, "", ""},
        {"bad escape", "[\"\\x\"]", "[ " + InvalidChar("x"), "", ""},
        {"bad unicode escape", "[\"\\u12G4\"]", "[ " + InvalidChar("G"), "", ""},
        {"short unicode escape", "[\"\\u12\"]", "[ " + InvalidChar("\""), "", ""},
        {"control character outside strings", std::string("[\x01]"), "[ " + InvalidChar("\x01"), "", ""},
        {"non-ASCII outside strings", "[\xC3\xA9]", "[ " + InvalidChar("\xC3\xA9"), "", ""},
        {"invalid byte outside strings", "[\xFF]", "[ " + InvalidChar("\xEF\xBF\xBD"), "", ""},
        {"byte order mark", "\xEF\xBB\xBF{}", InvalidChar("\xEF\xBB\xBF"), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAll(c.text), c.byDefault) << c.label;
        // Each switch is turned off alone, with the other left on, so a difference can be traced
        // to one of them.
        EXPECT_EQ(ReadAll(c.text, false, true), c.noComments.empty() ? c.byDefault : c.noComments)
            << c.label << " (comments off)";
        EXPECT_EQ(ReadAll(c.text, true, false), c.noSingleQuotes.empty() ? c.byDefault : c.noSingleQuotes)
            << c.label << " (single quotes off)";
    }
}

TEST(JsonReaderTest, StringContents) {
    struct Case {
        const char* label;
        std::string text;   // between the brackets
        std::string value;  // the string token's text
    };
    const std::vector<Case> cases = {
        {"simple escapes", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {"unicode escape, either case", R"("\u00e9\u00C9")", "\xC3\xA9\xC3\x89"},
        {"surrogate pair escape joins", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {"lone high surrogate kept", R"("\uD800x")", "\xED\xA0\x80x"},
        {"lone low surrogate kept", R"("\uDC00")", "\xED\xB0\x80"},
        {"reversed pair stays two units", R"("\uDE00\uD83D")", "\xED\xB8\x80\xED\xA0\xBD"},
        {"raw control characters taken", std::string("\"a\x01\tb\n\x1F\x7F\""), "a\x01\tb\n\x1F\x7F"},
        {"raw NUL taken", std::string("\"a\0b\"", 5), std::string("a\0b", 3)},
        {"UTF-8 kept", "\"\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80\"",
         "\xE4\xB8\xAD\xE6\x96\x87\xF0\x9F\x98\x80"},
        {"invalid bytes become U+FFFD", "\"a\xFF\xC0\x80z\"", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"cut sequence becomes U+FFFD", "\"\xE4\xB8\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"raw encoded surrogates join", "\"\xED\xA0\xBD\xED\xB8\x80\"", "\xF0\x9F\x98\x80"},
        {"escape then raw low surrogate join", "\"\\uD83D\xED\xB8\x80\"", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        JsonReader r("[" + c.text + "]");
        ASSERT_TRUE(r.Read()) << c.label;
        // The first Read delivers the opening bracket and this one the string. The token check has
        // to pass before the value is taken as a string.
        ASSERT_TRUE(r.Read()) << c.label;
        ASSERT_EQ(r.Token(), JsonToken::String) << c.label;
        EXPECT_EQ(std::get<std::string>(r.Value()), c.value) << c.label;
    }
}

TEST(JsonReaderTest, EndFlagsAcrossSuccessiveTexts) {
    JsonReader r("{\"a\":[]} [1]");
    std::vector<std::string> seen;
    while (r.Read()) {
        // EndOfJson is set at the closing bracket of each top-level text, and the next Read clears
        // it. EndOfInput is still unset at the very last bracket; it appears after the Read that
        // returns false.
        seen.push_back(Describe(r) + (r.EndOfJson() ? "|json" : "") + (r.EndOfInput() ? "|input" : ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"{", "P:a", "[", "]", "}|json", "[", "I:1", "]|json"}));
    EXPECT_TRUE(r.EndOfInput());
    // Reading past the end may be repeated: it returns false again and does not throw.
    EXPECT_FALSE(r.Read());
    EXPECT_EQ(r.Token(), JsonToken::None);
}

// A borrowed text is read up to its own end, even inside a larger buffer, and a number at
// its very end is complete there.
TEST(JsonReaderTest, BorrowedTextEndsWhereItsViewEnds) {
    const std::string buffer = "[1,25]5]";
    // The view covers "[1,25]". The "5]" after it in the buffer must not be reached. The second
    // view stops after 25, which is delivered as a full number before the missing bracket is
    // reported.
    JsonReader r(std::string_view(buffer).substr(0, 6));
    EXPECT_EQ(ReadAll(r), "[ I:1 I:25 ] end");
    JsonReader cut(std::string_view(buffer).substr(0, 5));
    EXPECT_EQ(ReadAll(cut), "[ I:1 I:25 error: Input doesn't evaluate to proper JSON text");
}

TEST(JsonReaderTest, CloseEndsReading) {
    JsonReader r("[1, 2]");
    ASSERT_TRUE(r.Read());
    // The array is still open here. Closing ends the input without the error that a text cut off
    // at this point would cause.
    r.Close();
    EXPECT_TRUE(r.EndOfInput());
    EXPECT_TRUE(r.EndOfJson());
    EXPECT_FALSE(r.Read());
}

TEST(JsonReaderTest, FailedReaderStaysFailed) {
    JsonReader r("[1 x] [2]");
    EXPECT_TRUE(r.Read());
    EXPECT_TRUE(r.Read());
    // Both attempts must report the same character. The reader neither moves past the bad one nor
    // goes on to the second text.
    for (int i = 0; i < 2; ++i) {
        try {
            r.Read();
            FAIL() << "no failure";
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), "Invalid character 'x' in input string");
        }
    }
}

TEST(JsonReaderTest, NestingLimit) {
    const int limit = JsonReader::MaxDepth;
    for (const char* pair : {"[]", "{}"}) {
        SCOPED_TRACE(pair);
        // A chain of arrays, or of objects each holding the next under the name "k".
        auto nested = [&](int depth) {
            std::string open;
            std::string close;
            for (int i = 0; i < depth; ++i) {
                // Every object but the innermost is opened together with the name of its child.
                // Depth 2 gives {"k":{}}, with one closing brace per level.
                open += pair[0] == '[' ? "[" : (i + 1 < depth ? "{\"k\":" : "{");
                close += pair[1];
            }
            return open + close;
        };
        int tokens = 0;
        JsonReader ok(nested(limit));
        EXPECT_NO_THROW(while (ok.Read())++ tokens);
        // Each level gives at least an opening and a closing token, so 512 levels mean 1024 or
        // more; objects add their names. This shows that the loop really went through the whole
        // chain.
        EXPECT_GE(tokens, 2 * limit);
        JsonReader tooDeep(nested(limit + 1));
        // The tokens read before the limit was reached stand in front of the message, so the test
        // searches for it instead of comparing the full text.
        EXPECT_NE(ReadAll(tooDeep).find("error: Input nests arrays and objects deeper than 512 levels"),
                  std::string::npos);
    }
}

TEST(JsonReaderTest, HundredThousandOpenBracketsFailCleanly) {
    // The reader stops at the first level beyond the limit, so it makes no difference whether the
    // closing brackets follow.
    EXPECT_NE(ReadAll(std::string(100000, '[')).find("deeper than 512 levels"), std::string::npos);
    EXPECT_NE(ReadAll(std::string(100000, '[') + std::string(100000, ']')).find("deeper than 512 levels"),
              std::string::npos);
}

TEST(JsonReaderTest, ValueCanBeMovedOut) {
    JsonReader r(R"(["a long text that does not fit a small buffer"])");
    ASSERT_TRUE(r.Read());
    ASSERT_TRUE(r.Read());
    // The string is moved out of the reader's own value. The reads after it check that the reader
    // does not depend on that string to continue.
    const std::string taken = std::move(std::get<std::string>(r.Value()));
    EXPECT_EQ(taken, "a long text that does not fit a small buffer");
    ASSERT_TRUE(r.Read());
    EXPECT_EQ(r.Token(), JsonToken::ArrayEnd);
}

TEST(JsonReaderTest, StreamSourceReadsLikeTextInAnyChunking) {
    std::string text =
        "{'k\xC3\xA9y': [12345678901, -0.5e-3, true, null, \"\\uD83D\\uDE00 \xE4\xB8\xAD\xF0\x9F\x98\x80\"],";
    text += " /* comment */ \"a\": \"\xFFz\", // line\n \"n\": 2147483648 } [9223372036854775808]";
    // This text comes to about 200 KB, many times the largest step of 4096, so even that step
    // needs a long run of chunks.
    std::string big = "[";
    for (int i = 0; i < 20000; ++i) big += "\"\xE6\x96\x87" + std::to_string(i) + "\",";
    big += "1]";

    // Bad bytes where a chunk boundary could cut the valid sequence that follows them.
    const std::string bad = "[\"\xFE\x86\xEC\xFC\xC4\xBD\xF0\x9F\xE4\xB8\xAD\xE4\"]";

    // The last two texts break off early, so the error at the end of input has to match as well as
    // the tokens.
    for (const std::string& t : {text, big, bad, std::string("[1"), std::string("[\"ab")}) {
        // The plain text reader sets the standard here; the stream reader has to give the same
        // tokens and the same message.
        const std::string expected = ReadAll(t);
        // Small steps can split a three- or four-byte character, an escape or a number, and the
        // reader has to put the parts together again.
        for (size_t step : {1, 2, 3, 5, 7, 4096}) {
            ChunkedStreamBuf buf(t, step);
            std::istream in(&buf);
            JsonReader r(in);
            EXPECT_EQ(ReadAll(r), expected) << "step " << step;
        }
        // An ordinary string stream is read as well, with no step imposed by the test.
        std::istringstream whole(t);
        JsonReader r(whole);
        EXPECT_EQ(ReadAll(r), expected);
    }
}

}  // namespace
