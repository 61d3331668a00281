#pragma once
// Pull reader of JSON text: each Read() reports the next token (JsonToken) and its value.
// A JSON text is an array or an object; after one complete text the next Read() starts a
// new text on the same input, so "{}[]" reads as two texts.
//
// Number tokens: a number with ".", "e" or "E" is a Double; otherwise an Int when it fits
// 32 bits, else a Long (int64_t, or uint64_t above the signed range). A number beyond
// every range, or a fraction beyond the double range, fails with "Number out of range
// '{0}' in input string"; a fraction too small for a double reads as zero.
// Arrays and objects nest at most MaxDepth levels.
//
// Failures are JsonExceptions: "Invalid character '{0}' in input string" (from the lexer),
// "Invalid token '{0}' in input string" (the token as it stands in the input; a string
// shows as the word string), "Input doesn't evaluate to proper JSON text" (the input ends
// inside a text, a token or a block comment), the number message above and "Input nests
// arrays and objects deeper than 512 levels". A failed Read() leaves the reader unusable:
// every later Read() throws the same failure.

#include <cstdint>
#include <exception>
#include <istream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/JsonToken.h"
#include "foundation/Lexer.h"

class JsonReader {
  public:
    // Value of the current token: the text of PropertyName and String, int32_t of Int,
    // int64_t or uint64_t of Long, double of Double, bool of Boolean, nothing otherwise.
    using TokenValue = std::variant<std::monostate, std::string, int32_t, int64_t, uint64_t, double, bool>;

    static constexpr int MaxDepth = 512;

    // Reads the given text (owned by the reader; move a string in to spare the copy).
    explicit JsonReader(std::string json_text);
    explicit JsonReader(const char* json_text);  // null reads as an empty text
    // Reads a text the caller keeps alive and unchanged while reading, without a copy. Only
    // an explicit string_view borrows: a string, even a temporary or const one, is owned.
    explicit JsonReader(std::string_view json_text);
    // Reads from a stream the caller keeps alive and owns (never closed by the reader).
    explicit JsonReader(std::istream& reader);

    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool AllowComments = true;             // "//" and "/* */" comments between tokens
    bool AllowSingleQuotedStrings = true;  // strings in apostrophes
    bool SkipNonMembers = true;            // read by the mapper: skip members the target type lacks

    // Advances to the next token. Returns false when the input is exhausted between texts
    // (an empty input gives false at once). Throws JsonException on malformed input.
    bool Read();

    // Ends reading: both end flags are set and an owned text is released.
    void Close();

    JsonToken Token() const { return token_; }
    const TokenValue& Value() const { return token_value_; }
    TokenValue& Value() { return token_value_; }  // lets a caller move a text out

    // True once a Read() found the input exhausted (or after Close()).
    bool EndOfInput() const { return end_of_input_; }
    // True right after the token that completes a JSON text.
    bool EndOfJson() const { return end_of_json_; }

  private:
    enum class State : unsigned char {
        Text,                 // a text starts: "[" or "{"
        ValueOrArrayEnd,      // after "["
        Value,                // after "," in an array, or after ":"
        CommaOrArrayEnd,      // after an array element
        PropertyOrObjectEnd,  // after "{"
        Property,             // after "," in an object
        Colon,                // after a property name
        CommaOrObjectEnd,     // after a member value
    };

    bool Advance();
    void ReadValue(Lexer::Token t);
    void Open(char kind);
    void CloseContainer();
    void AfterValue();
    void ReadNumber();
    [[noreturn]] void InvalidToken(Lexer::Token t) const;

    Lexer lexer_;
    std::vector<char> stack_;  // '[' or '{' per open container
    State state_ = State::Text;
    bool end_of_input_ = false;
    bool end_of_json_ = false;
    std::exception_ptr failure_;

    JsonToken token_ = JsonToken::None;
    TokenValue token_value_;
};
