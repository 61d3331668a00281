/*
 * Turns the lexer's tokens into JSON tokens with a state machine that needs no recursion. Read
 * guards Advance, which takes lexer tokens until one is worth reporting; commas and colons only
 * move the state. The state says which tokens may come next, and the stack of open brackets says
 * which state follows a finished value.
 */
#include "foundation/JsonReader.h"

#include <charconv>
#include <climits>
#include <system_error>
#include <utility>

#include "foundation/JsonException.h"

namespace {

[[noreturn]] void OutOfRange(std::string_view number) {
    throw JsonException("Number out of range '" + std::string(number) + "' in input string");
}

// A decimal fraction that from_chars found out of range: true when it is too large for a
// double, false when it is too small (and reads as zero). The text follows the JSON number
// grammar.
bool TooLarge(std::string_view t) {
    // Only the sign of the decimal magnitude matters here, because the caller already knows that
    // the number fits no double.
    size_t i = t[0] == '-' ? 1 : 0;
    long long magnitude = 0;  // power of ten of the first significant digit, plus one
    bool seen = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        if (seen || t[i] != '0') {
            seen = true;
            ++magnitude;
        }
    }
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (seen) continue;
            if (t[i] != '0') {
                seen = true;
            } else {
                // Each zero between the point and the first significant digit lowers the magnitude
                // by one: 0.001 ends at -2.
                --magnitude;
            }
        }
    }
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = t[i] == '-';
        if (t[i] == '+' || t[i] == '-') ++i;
        for (; i < t.size(); ++i) {
            // Growth stops once the value reaches 1'000'000'000, so it stays below ten thousand
            // million and a very long exponent can't overflow.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (t[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    // For example, 0.001e400 gives -2 + 400 = 398 and is too large, while 1e-400 gives 1 - 400 =
    // -399 and is too small.
    return seen && magnitude + exponent > 0;  // zero digits give zero whatever the exponent
}

}  // namespace

JsonReader::JsonReader(std::string json_text) : lexer_(std::move(json_text)) {}

// Building a std::string from a null pointer is undefined, hence the replacement by an empty text.
JsonReader::JsonReader(const char* json_text) : lexer_(std::string(json_text != nullptr ? json_text : "")) {}

JsonReader::JsonReader(std::string_view json_text) : lexer_(json_text) {}

JsonReader::JsonReader(std::istream& reader) : lexer_(reader) {}

bool JsonReader::Read() {
    // The stored failure is tested before the end flag: input that ends inside a text sets both,
    // and must keep throwing rather than report a normal end.
    if (failure_) std::rethrow_exception(failure_);
    if (end_of_input_) return false;
    try {
        return Advance();
    } catch (...) {
        failure_ = std::current_exception();
        throw;
    }
}

// Leaves the current token and its value as they were; later calls of Read return false, unless a
// failure was stored before.
void JsonReader::Close() {
    end_of_input_ = true;
    end_of_json_ = true;
    lexer_.Close();
}

bool JsonReader::Advance() {
    end_of_json_ = false;
    token_ = JsonToken::None;
    token_value_ = std::monostate{};
    // The options are copied on every call, so a change made between two reads applies from the
    // next token on.
    lexer_.AllowComments = AllowComments;
    lexer_.AllowSingleQuotedStrings = AllowSingleQuotedStrings;

    for (;;) {
        if (!lexer_.NextToken()) {
            end_of_input_ = true;
            if (state_ == State::Text) return false;
            throw JsonException("Input doesn't evaluate to proper JSON text");
        }
        const Lexer::Token t = lexer_.CurrentToken();
        switch (state_) {
            case State::Text:
                // Besides enforcing the grammar, this keeps plain values away from ReadValue while
                // the stack is empty, since AfterValue looks at its top.
                if (t != Lexer::Token::ArrayStart && t != Lexer::Token::ObjectStart) InvalidToken(t);
                ReadValue(t);
                return true;
            // Only this state accepts "]" in place of a value. After a comma the state is Value,
            // so "[1,]" fails in ReadValue.
            case State::ValueOrArrayEnd:
                if (t == Lexer::Token::ArrayEnd) {
                    CloseContainer();
                    return true;
                }
                ReadValue(t);
                return true;
            case State::Value:
                ReadValue(t);
                return true;
            case State::CommaOrArrayEnd:
                if (t == Lexer::Token::Comma) {
                    state_ = State::Value;
                    continue;
                }
                if (t != Lexer::Token::ArrayEnd) InvalidToken(t);
                CloseContainer();
                return true;
            // An end is accepted only straight after "{"; a comma leads to Property, so a trailing
            // comma in an object fails too.
            case State::PropertyOrObjectEnd:
                if (t == Lexer::Token::ObjectEnd) {
                    CloseContainer();
                    return true;
                }
                [[fallthrough]];
            case State::Property:
                if (t != Lexer::Token::String) InvalidToken(t);
                token_ = JsonToken::PropertyName;
                token_value_.emplace<std::string>(std::move(lexer_.StringValue()));
                state_ = State::Colon;
                return true;
            case State::Colon:
                if (t != Lexer::Token::Colon) InvalidToken(t);
                state_ = State::Value;
                continue;
            case State::CommaOrObjectEnd:
                if (t == Lexer::Token::Comma) {
                    state_ = State::Property;
                    continue;
                }
                if (t != Lexer::Token::ObjectEnd) InvalidToken(t);
                CloseContainer();
                return true;
        }
    }
}

// Brackets return early because Open sets the state for what follows them; a plain value is
// complete at once and goes on to AfterValue. Null leaves the value empty, so only the token tells
// it apart.
void JsonReader::ReadValue(Lexer::Token t) {
    switch (t) {
        case Lexer::Token::ArrayStart:
            Open('[');
            return;
        case Lexer::Token::ObjectStart:
            Open('{');
            return;
        case Lexer::Token::String:
            token_ = JsonToken::String;
            token_value_.emplace<std::string>(std::move(lexer_.StringValue()));
            break;
        case Lexer::Token::Number:
            ReadNumber();
            break;
        case Lexer::Token::True:
        case Lexer::Token::False:
            token_ = JsonToken::Boolean;
            token_value_ = t == Lexer::Token::True;
            break;
        case Lexer::Token::Null:
            token_ = JsonToken::Null;
            break;
        default:
            InvalidToken(t);
    }
    AfterValue();
}

void JsonReader::Open(char kind) {
    // Tested before the push, so 512 open containers are accepted and the 513th throws.
    if (stack_.size() >= static_cast<size_t>(MaxDepth)) {
        throw JsonException("Input nests arrays and objects deeper than " + std::to_string(MaxDepth) +
                            " levels");
    }
    stack_.push_back(kind);
    if (kind == '[') {
        token_ = JsonToken::ArrayStart;
        state_ = State::ValueOrArrayEnd;
    } else {
        token_ = JsonToken::ObjectStart;
        state_ = State::PropertyOrObjectEnd;
    }
}

// Called only from states inside a container, so the stack is not empty. Those states follow the
// innermost bracket, so a wrong closing bracket is rejected before it gets here.
void JsonReader::CloseContainer() {
    token_ = stack_.back() == '[' ? JsonToken::ArrayEnd : JsonToken::ObjectEnd;
    stack_.pop_back();
    if (stack_.empty()) {
        end_of_json_ = true;
        state_ = State::Text;
    } else {
        // A closed inner container is itself a finished element or member value of its parent.
        AfterValue();
    }
}

// Needs an open container. Value is shared by arrays and objects, so the stack decides which
// separator or end may follow.
void JsonReader::AfterValue() {
    state_ = stack_.back() == '[' ? State::CommaOrArrayEnd : State::CommaOrObjectEnd;
}

void JsonReader::ReadNumber() {
    const std::string_view text = lexer_.NumberText();
    const char* first = text.data();
    const char* last = first + text.size();

    if (lexer_.NumberIsFraction()) {
        double d = 0;
        const auto r = std::from_chars(first, last, d);
        // from_chars reports overflow and underflow with the same code and leaves d unchanged, so
        // the text itself must decide. The sign is kept: -1e-400 reads as -0.0.
        if (r.ec == std::errc::result_out_of_range) {
            if (TooLarge(text)) OutOfRange(text);
            d = text[0] == '-' ? -0.0 : 0.0;
        }
        token_ = JsonToken::Double;
        token_value_ = d;
        return;
    }
    // Up to 19 digits the magnitude fits 64 bits unsigned without overflow: the usual case,
    // without a conversion call per kind.
    const bool negative = text[0] == '-';
    const size_t digits = text.size() - (negative ? 1 : 0);
    if (digits <= 19) {
        uint64_t magnitude = 0;
        for (const char* p = first + (negative ? 1 : 0); p < last; ++p) {
            magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        }
        // The negative side reaches one further: -2147483648 is an Int, 2147483648 a Long.
        if (negative ? magnitude <= 0x80000000ull : magnitude <= 0x7FFFFFFFull) {
            token_ = JsonToken::Int;
            // The unsigned subtraction wraps and the cast takes the low 32 bits, so a magnitude of
            // 5 becomes -5 without signed overflow.
            token_value_ = static_cast<int32_t>(negative ? 0 - magnitude : magnitude);
            return;
        }
        token_ = JsonToken::Long;
        if (negative) {
            if (magnitude > 0x8000000000000000ull) OutOfRange(text);
            token_value_ = static_cast<int64_t>(0 - magnitude);
        } else if (magnitude <= 0x7FFFFFFFFFFFFFFFull) {
            token_value_ = static_cast<int64_t>(magnitude);
        } else {
            // Still reported as Long, but held as uint64_t: 9223372036854775808 lands here, so a
            // consumer of Long must check which alternative is set.
            token_value_ = magnitude;
        }
        return;
    }
    // From 20 digits on, the sum above could overflow, so from_chars does the range checks,
    // narrowest type first. The largest value accepted is 18446744073709551615; one more falls
    // through to OutOfRange.
    int32_t i = 0;
    if (std::from_chars(first, last, i).ec == std::errc()) {
        token_ = JsonToken::Int;
        token_value_ = i;
        return;
    }
    int64_t l = 0;
    if (std::from_chars(first, last, l).ec == std::errc()) {
        token_ = JsonToken::Long;
        token_value_ = l;
        return;
    }
    uint64_t u = 0;
    if (text[0] != '-' && std::from_chars(first, last, u).ec == std::errc()) {
        token_ = JsonToken::Long;
        token_value_ = u;
        return;
    }
    OutOfRange(text);
}

// The symbol is shown as it stands in the input; a string as the word "string".
void JsonReader::InvalidToken(Lexer::Token t) const {
    // Indexed by the lexer token's number; the blank entry is the slot of Number, whose text comes
    // from the lexer.
    static constexpr const char* kSymbols[] = {"{",      "}", "[",    "]",     ",",   ":",
                                               "string", "",  "true", "false", "null"};
    static_assert(static_cast<int>(Lexer::Token::Null) == 10, "one symbol per lexer token, in order");
    const std::string symbol =
        t == Lexer::Token::Number ? std::string(lexer_.NumberText()) : kSymbols[static_cast<int>(t)];
    throw JsonException("Invalid token '" + symbol + "' in input string");
}
