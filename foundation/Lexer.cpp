#include "foundation/Lexer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "foundation/JsonException.h"
#include "platform/core/TextCodec.h"

namespace {

constexpr size_t kChunk = 64 * 1024;

// Bytes copied into a string value as they are: ASCII other than the two quotes and the
// backslash (control characters included).
constexpr std::array<bool, 256> MakePlainTable() {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x80; ++c) t[c] = c != '"' && c != '\'' && c != '\\';
    return t;
}
constexpr std::array<bool, 256> kPlain = MakePlainTable();

bool IsSpace(int c) { return c == ' ' || (c >= 9 && c <= 13); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

int HexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the UTF-8 sequence a lead byte announces (1 for anything that is not a lead).
int SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0 && b < 0xF0) return 3;
    if (b >= 0xC0 && b < 0xE0) return 2;
    return 1;
}

}  // namespace

Lexer::Lexer(std::string text) : text_(std::move(text)) {
    cur_ = text_.data();
    end_ = cur_ + text_.size();
}

Lexer::Lexer(std::string_view text) : cur_(text.data()), end_(text.data() + text.size()) {}

Lexer::Lexer(std::istream& source) : stream_(&source) {}

void Lexer::Close() {
    std::string().swap(text_);
    stream_ = nullptr;
    cur_ = end_ = mark_ = nullptr;
    number_ = {};
}

// Called only when cur_ == end_. Keeps the bytes from mark_ (a number being read) and
// appends what the stream has ready, or blocks for one byte when it has nothing ready.
bool Lexer::Refill() {
    if (stream_ == nullptr) return false;
    std::streambuf* sb = stream_->rdbuf();
    if (sb == nullptr) return false;

    const size_t keep = mark_ != nullptr ? static_cast<size_t>(end_ - mark_) : 0;
    if (keep > 0 && mark_ != text_.data()) std::memmove(text_.data(), mark_, keep);
    if (text_.size() < keep + kChunk + 4) text_.resize(keep + kChunk + 4);

    char* base = text_.data();
    size_t size = keep;
    std::streamsize ready = sb->in_avail();
    if (ready == 0) {
        // Nothing buffered: one byte, which makes the stream fill its buffer.
        if (sb->sgetn(base + size, 1) == 1) {
            size += 1;
            ready = sb->in_avail();
        }
    }
    if (ready > 0) {
        const auto want = static_cast<std::streamsize>(std::min<size_t>(static_cast<size_t>(ready), kChunk));
        const std::streamsize got = sb->sgetn(base + size, want);
        if (got > 0) size += static_cast<size_t>(got);
    }
    if (size > keep) CompleteTrailingSequence(size);

    // The buffer may have moved, even when nothing came.
    base = text_.data();
    mark_ = mark_ != nullptr ? base : nullptr;
    cur_ = base + keep;
    end_ = base + size;
    if (size > keep) return true;
    stream_->setstate(std::ios::eofbit);
    return false;
}

// When the chunk ends inside a UTF-8 sequence, reads the missing bytes so that a sequence
// is never decoded in two halves. Only the last lead byte can start a sequence that runs
// past the end; the bytes read may end in a new unfinished sequence, hence the loop.
void Lexer::CompleteTrailingSequence(size_t& size) {
    for (;;) {
        size_t missing = 0;
        const size_t lookBack = std::min<size_t>(size, 3);
        for (size_t back = 1; back <= lookBack; ++back) {
            const auto b = static_cast<unsigned char>(text_[size - back]);
            if ((b & 0xC0) == 0x80) continue;  // continuation byte: look further back
            const size_t need = static_cast<size_t>(SequenceLength(b));
            if (need > back) missing = need - back;
            break;
        }
        if (missing == 0) return;
        if (text_.size() < size + missing) text_.resize(size + kChunk);
        const std::streamsize got =
            stream_->rdbuf()->sgetn(text_.data() + size, static_cast<std::streamsize>(missing));
        if (got <= 0) return;
        size += static_cast<size_t>(got);
    }
}

bool Lexer::NextToken() {
    for (;;) {
        const int c = Peek();
        switch (c) {
            case -1:
                return false;
            case ' ':
            case '\t':
            case '\n':
            case '\v':
            case '\f':
            case '\r':
                ++cur_;
                continue;
            case '{':
                return Single(Token::ObjectStart);
            case '}':
                return Single(Token::ObjectEnd);
            case '[':
                return Single(Token::ArrayStart);
            case ']':
                return Single(Token::ArrayEnd);
            case ',':
                return Single(Token::Comma);
            case ':':
                return Single(Token::Colon);
            case '"':
                ++cur_;
                LexString('"');
                token_ = Token::String;
                return true;
            case '\'':
                if (!AllowSingleQuotedStrings) InvalidCharacter(c);
                ++cur_;
                LexString('\'');
                token_ = Token::String;
                return true;
            case '/':
                if (!AllowComments) InvalidCharacter(c);
                ++cur_;
                SkipComment();
                continue;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                LexNumber();
                token_ = Token::Number;
                return true;
            case 't':
                LexWord("true", Token::True);
                return true;
            case 'f':
                LexWord("false", Token::False);
                return true;
            case 'n':
                LexWord("null", Token::Null);
                return true;
            default:
                InvalidCharacter(c);
        }
    }
}

void Lexer::LexString(char quote) {
    str_.clear();
    for (;;) {
        const char* p = cur_;
        while (p < end_ && kPlain[static_cast<unsigned char>(*p)]) ++p;
        str_.append(cur_, static_cast<size_t>(p - cur_));
        cur_ = p;
        const int c = Peek();
        if (c < 0) Incomplete();
        if (c == quote) {
            ++cur_;
            return;
        }
        if (c == '\\') {
            ++cur_;
            LexEscape();
        } else if (c >= 0x80) {
            LexNonAscii();
        } else {  // the other kind of quote
            str_.push_back(static_cast<char>(c));
            ++cur_;
        }
    }
}

void Lexer::LexEscape() {
    int c = Peek();
    if (c < 0) Incomplete();
    ++cur_;
    switch (c) {
        case '"':
        case '\'':
        case '/':
        case '\\':
            str_.push_back(static_cast<char>(c));
            return;
        case 'b':
            str_.push_back('\b');
            return;
        case 'f':
            str_.push_back('\f');
            return;
        case 'n':
            str_.push_back('\n');
            return;
        case 'r':
            str_.push_back('\r');
            return;
        case 't':
            str_.push_back('\t');
            return;
        case 'u': {
            unsigned unit = 0;
            for (int i = 0; i < 4; ++i) {
                c = Peek();
                if (c < 0) Incomplete();
                const int v = HexValue(c);
                if (v < 0) InvalidCharacter(c);
                ++cur_;
                unit = unit * 16 + static_cast<unsigned>(v);
            }
            AppendUnit(static_cast<char16_t>(unit));
            return;
        }
        default:
            --cur_;  // report the character after the backslash
            InvalidCharacter(c);
    }
}

// A run of bytes >= 0x80 inside a string. Valid UTF-8 without surrogates is copied as it
// is; anything else goes unit by unit so that surrogate pairs join and bad bytes become
// U+FFFD.
void Lexer::LexNonAscii() {
    const char* p = cur_;
    while (p < end_ && static_cast<unsigned char>(*p) >= 0x80) ++p;
    const std::string_view run(cur_, static_cast<size_t>(p - cur_));
    cur_ = p;
    if (text::IsStrictUtf8(run)) {
        str_.append(run);
        return;
    }
    for (const char16_t unit : text::Utf8ToUtf16(run)) AppendUnit(unit);
}

// Appends one UTF-16 unit; a low surrogate right after a lone high surrogate joins it.
void Lexer::AppendUnit(char16_t unit) {
    if (unit >= 0xDC00 && unit <= 0xDFFF && str_.size() >= 3) {
        const auto* tail = reinterpret_cast<const unsigned char*>(str_.data() + str_.size() - 3);
        if (tail[0] == 0xED && tail[1] >= 0xA0 && tail[1] <= 0xAF) {
            const char32_t high = 0xD000 | ((tail[1] & 0x3Fu) << 6) | (tail[2] & 0x3Fu);
            str_.resize(str_.size() - 3);
            text::AppendUtf8(str_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00u));
            return;
        }
    }
    text::AppendUtf8(str_, unit);
}

// A number inside a text held whole (no stream to refill from): the same rules as below,
// scanned with a local pointer.
void Lexer::LexNumberInText() {
    const char* p = cur_;
    const char* const e = end_;
    auto at = [e](const char* q) { return q < e ? static_cast<unsigned char>(*q) : -1; };
    auto fail = [this, &p](int c) {
        cur_ = p;
        InvalidCharacter(c);
    };
    fraction_ = false;
    int c = at(p);
    if (c == '-') c = at(++p);
    if (c == '0') {
        c = at(++p);
    } else if (c >= '1' && c <= '9') {
        do c = at(++p);
        while (IsDigit(c));
    } else {
        fail(c);
    }
    if (c == '.') {
        fraction_ = true;
        c = at(++p);
        if (!IsDigit(c)) fail(c);
        do c = at(++p);
        while (IsDigit(c));
    }
    if (c == 'e' || c == 'E') {
        fraction_ = true;
        c = at(++p);
        if (c == '+' || c == '-') c = at(++p);
        if (!IsDigit(c)) fail(c);
        do c = at(++p);
        while (IsDigit(c));
    }
    number_ = std::string_view(cur_, static_cast<size_t>(p - cur_));
    cur_ = p;
    if (c < 0 || c == ',' || c == ']' || c == '}') return;  // the end of input ends it too
    if (IsSpace(c)) {
        ++cur_;
        return;
    }
    InvalidCharacter(c);
}

void Lexer::LexNumber() {
    if (stream_ == nullptr) {
        LexNumberInText();
        return;
    }
    mark_ = cur_;
    fraction_ = false;
    int c = Peek();
    if (c == '-') {
        ++cur_;
        c = Peek();
    }
    if (c == '0') {
        ++cur_;
        c = Peek();
    } else if (c >= '1' && c <= '9') {
        do {
            ++cur_;
            c = Peek();
        } while (IsDigit(c));
    } else {
        InvalidCharacter(c);
    }
    if (c == '.') {
        fraction_ = true;
        ++cur_;
        c = Peek();
        if (!IsDigit(c)) InvalidCharacter(c);
        do {
            ++cur_;
            c = Peek();
        } while (IsDigit(c));
    }
    if (c == 'e' || c == 'E') {
        fraction_ = true;
        ++cur_;
        c = Peek();
        if (c == '+' || c == '-') {
            ++cur_;
            c = Peek();
        }
        if (!IsDigit(c)) InvalidCharacter(c);
        do {
            ++cur_;
            c = Peek();
        } while (IsDigit(c));
    }
    number_ = std::string_view(mark_, static_cast<size_t>(cur_ - mark_));
    mark_ = nullptr;
    if (c < 0 || c == ',' || c == ']' || c == '}') return;  // the end of input ends it too
    if (IsSpace(c)) {
        ++cur_;
        return;
    }
    InvalidCharacter(c);
}

void Lexer::LexWord(std::string_view word, Token token) {
    for (const char expected : word) {
        const int c = Peek();
        if (c != static_cast<unsigned char>(expected)) InvalidCharacter(c);
        ++cur_;
    }
    token_ = token;
}

void Lexer::SkipComment() {
    int c = Peek();
    if (c == '/') {
        ++cur_;
        for (;;) {
            const auto* lf =
                static_cast<const char*>(std::memchr(cur_, '\n', static_cast<size_t>(end_ - cur_)));
            if (lf != nullptr) {
                cur_ = lf + 1;
                return;
            }
            cur_ = end_;
            if (!Refill()) return;  // a line comment may run to the end of input
        }
    }
    if (c != '*') InvalidCharacter(c);
    ++cur_;
    for (;;) {
        const auto* star = static_cast<const char*>(std::memchr(cur_, '*', static_cast<size_t>(end_ - cur_)));
        if (star == nullptr) {
            cur_ = end_;
            if (!Refill()) Incomplete();
            continue;
        }
        cur_ = star + 1;
        c = Peek();
        if (c < 0) Incomplete();
        if (c == '/') {
            ++cur_;
            return;
        }
    }
}

void Lexer::InvalidCharacter(int c) const {
    if (c < 0) Incomplete();
    std::string shown;
    if (c < 0x80) {
        shown.push_back(static_cast<char>(c));
    } else {
        // Show the whole character the byte starts (or U+FFFD for a bad byte).
        const size_t avail = static_cast<size_t>(end_ - cur_);
        const size_t len =
            std::min<size_t>(avail, static_cast<size_t>(SequenceLength(static_cast<unsigned char>(c))));
        const std::u16string units = text::Utf8ToUtf16(std::string_view(cur_, len));
        const bool pair = units.size() >= 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF;
        shown = text::Utf16ToUtf8(std::u16string_view(units).substr(0, pair ? 2 : 1));
    }
    throw JsonException("Invalid character '" + shown + "' in input string");
}

void Lexer::Incomplete() { throw JsonException("Input doesn't evaluate to proper JSON text"); }
