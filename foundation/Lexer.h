#pragma once
// Splits JSON text into tokens for JsonReader, with one character of look-ahead.
// Input is UTF-8 (generalized: encoded lone surrogates are accepted); string values come
// out as WTF-8, with a "\uD83D\uDE00" escape pair joined into one code point, and bytes
// that form no UTF-8 sequence each become U+FFFD, as a text decoder would make them.
//
// The source is a text the lexer owns, a text it borrows, or a stream it reads in chunks;
// a chunk never ends inside a UTF-8 sequence, so a token split across chunks decodes as a
// whole.

#include <istream>
#include <string>
#include <string_view>

class Lexer {
  public:
    enum class Token : unsigned char {
        ObjectStart,  // {
        ObjectEnd,    // }
        ArrayStart,   // [
        ArrayEnd,     // ]
        Comma,
        Colon,
        String,
        Number,
        True,
        False,
        Null,
    };

    explicit Lexer(std::string text);
    // Reads a text the caller keeps alive and unchanged until the lexer is done with it.
    explicit Lexer(std::string_view text);
    explicit Lexer(std::istream& source);

    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

    // Reads the next token. Returns false when the input ends between tokens. Throws
    // JsonException "Invalid character '{0}' in input string" for a character that fits no
    // rule, and "Input doesn't evaluate to proper JSON text" when the input ends inside a
    // token or a block comment.
    bool NextToken();

    Token CurrentToken() const { return token_; }

    // The decoded text of the last String token; the caller may move it out (the next
    // string starts from an empty text either way).
    std::string& StringValue() { return str_; }

    // The text of the last Number token; valid until the next NextToken() call.
    std::string_view NumberText() const { return number_; }
    // True when the number text holds ".", "e" or "E".
    bool NumberIsFraction() const { return fraction_; }

    // Stops reading: an owned text is released, a stream is no longer read.
    void Close();

  private:
    // Next byte (0..255) without consuming it, or -1 at the end of input.
    int Peek() {
        if (cur_ != end_) return static_cast<unsigned char>(*cur_);
        return Refill() ? static_cast<unsigned char>(*cur_) : -1;
    }
    bool Refill();
    void CompleteTrailingSequence(size_t& size);

    bool Single(Token token) {  // a one-character token
        ++cur_;
        token_ = token;
        return true;
    }
    void LexString(char quote);
    void LexEscape();
    void LexNonAscii();
    void AppendUnit(char16_t unit);
    void LexNumber();
    void LexNumberInText();
    void LexWord(std::string_view word, Token token);
    void SkipComment();

    [[noreturn]] void InvalidCharacter(int c) const;
    [[noreturn]] static void Incomplete();

    std::string text_;                // owned text, or the stream's current chunk
    std::istream* stream_ = nullptr;  // not owned
    const char* cur_ = nullptr;
    const char* end_ = nullptr;
    const char* mark_ = nullptr;  // start of a number being read; Refill keeps the bytes from here

    Token token_ = Token::Comma;
    std::string str_;
    std::string_view number_;
    bool fraction_ = false;
};
