/*
 * Turns a sequence of write calls into JSON text, using a stack of WriterContext levels to decide
 * on commas, line breaks and which call may come next. An item is validated first, then PutNewline
 * writes its separator, the text goes into buf_ through Room and Commit, ValueWritten updates the
 * level, and Flush hands the bytes to a caller's string or stream. The order matters: validation
 * comes before output so that a refused call writes nothing, and the separator depends on the
 * level's state before the item is counted.
 */
#include "foundation/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "foundation/JsonException.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextCodec.h"

namespace {

// ASCII bytes written into a string as they are.
constexpr std::array<bool, 256> MakeRawTable() {
    std::array<bool, 256> t{};
    for (int c = 32; c <= 126; ++c) t[c] = c != '"' && c != '\\';
    return t;
}
constexpr std::array<bool, 256> kRaw = MakeRawTable();

// Writes \uXXXX (upper-case hex) at d; returns the end.
char* PutUnitEscape(char* d, unsigned unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    d[0] = '\\';
    d[1] = 'u';
    d[2] = kHex[(unit >> 12) & 0xF];
    d[3] = kHex[(unit >> 8) & 0xF];
    d[4] = kHex[(unit >> 4) & 0xF];
    d[5] = kHex[unit & 0xF];
    return d + 6;
}

// True when one of the eight bytes of x is not written as it is (below 32, the quote, the
// backslash, 127 or above).
constexpr bool NeedsEscape(uint64_t x) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    auto hasZero = [](uint64_t v) { return ((v - kOnes) & ~v & kHigh) != 0; };
    const bool below32 = ((x - kOnes * 0x20) & ~x & kHigh) != 0;
    return (x & kHigh) != 0 || below32 || hasZero(x ^ (kOnes * '"')) || hasZero(x ^ (kOnes * '\\')) ||
           hasZero(x ^ (kOnes * 0x7F));
}

// Decodes one well-formed UTF-8 sequence of two to four bytes at p (no surrogates, no
// overlong forms) into one or two UTF-16 units and advances p; 0 (p unchanged) for
// anything else, ASCII included.
int DecodeStrict(const unsigned char*& p, const unsigned char* end, unsigned* units) {
    const unsigned b0 = p[0];
    const auto avail = static_cast<size_t>(end - p);
    auto cont = [p](size_t i) { return (p[i] & 0xC0u) == 0x80u; };
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (avail < 2 || !cont(1)) return 0;
        units[0] = ((b0 & 0x1Fu) << 6) | (p[1] & 0x3Fu);
        p += 2;
        return 1;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (avail < 3 || !cont(1) || !cont(2)) return 0;
        // E0 followed by less than A0 would be an overlong form, and ED followed by A0 or more
        // would encode a surrogate.
        if ((b0 == 0xE0 && p[1] < 0xA0) || (b0 == 0xED && p[1] >= 0xA0)) return 0;
        units[0] = ((b0 & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        p += 3;
        return 1;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (avail < 4 || !cont(1) || !cont(2) || !cont(3)) return 0;
        // F0 followed by less than 90 would be overlong (below U+10000), and F4 followed by 90 or
        // more would lie beyond U+10FFFF.
        if ((b0 == 0xF0 && p[1] < 0x90) || (b0 == 0xF4 && p[1] >= 0x90)) return 0;
        const unsigned cp =
            ((b0 & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        units[0] = 0xD800 + ((cp - 0x10000) >> 10);
        units[1] = 0xDC00 + ((cp - 0x10000) & 0x3FF);
        p += 4;
        return 2;
    }
    return 0;
}

// Digits are required on both sides of a point: "-12.50" passes, while "", "-", ".5", "5." and
// "1e3" do not.
bool IsDecimalText(std::string_view t) {
    size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const size_t intStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == intStart) return false;
    if (i == t.size()) return true;
    if (t[i] != '.') return false;
    const size_t fracStart = ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > fracStart && i == t.size();
}

}  // namespace

// Each constructor pushes the root level, so ctx_stack.back() is valid from the first call on.
JsonWriter::JsonWriter() { ctx_stack.emplace_back(); }

JsonWriter::JsonWriter(std::string& sb) : sb_(&sb) { ctx_stack.emplace_back(); }

JsonWriter::JsonWriter(std::ostream& writer) : stream_(&writer) { ctx_stack.emplace_back(); }

std::string JsonWriter::ToString() const& {
    if (sb_ != nullptr) return *sb_;
    if (stream_ != nullptr) return std::string();
    return std::string(buf_.data(), len_);
}

std::string JsonWriter::ToString() && {
    if (sb_ != nullptr || stream_ != nullptr) return std::as_const(*this).ToString();
    // buf_.size() is the room, not the text length, so the unused tail is cut off before the
    // string is handed over.
    buf_.resize(len_);
    len_ = 0;
    return std::move(buf_);
}

void JsonWriter::Reset() {
    has_reached_end = false;
    ctx_stack.clear();
    ctx_stack.emplace_back();
    indent_level_ = 0;
    len_ = 0;
    if (sb_ != nullptr) sb_->clear();
}

// Doubling keeps repeated small writes cheap; the second operand covers a single large request and
// the empty buffer (n = 1 gives 257). The resize may move the buffer, so a pointer from an earlier
// Room call must not be used afterwards.
void JsonWriter::Grow(size_t n) { buf_.resize(std::max(buf_.size() * 2, len_ + n + 256)); }

void JsonWriter::Check(Condition cond) const {
    if (has_reached_end) throw JsonException("A complete JSON symbol has already been written");
    const WriterContext& context = ctx_stack.back();
    switch (cond) {
        case Condition::InArray:
            if (!context.InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context.InObject || context.ExpectingValue)
                throw JsonException("Can't close an object here");
            break;
        // Used when a container opens: fine at the root, in an array or as a property's value, but
        // not where an object needs a name.
        case Condition::NotAProperty:
            if (context.InObject && !context.ExpectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!context.InObject || context.ExpectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:
            // The root is neither an array nor expecting a value, so a bare value at the top level
            // is refused.
            if (!context.InArray && !context.ExpectingValue) throw JsonException("Can't add a value here");
            break;
    }
}

// The separator before an item: "," after an earlier item of the level, and with pretty
// printing a line break and the indentation, except before a property's value.
void JsonWriter::PutNewline() {
    const WriterContext& context = ctx_stack.back();
    if (context.ExpectingValue) return;
    if (context.Count > 0) Put(',');
    if (PrettyPrint) PutLineBreak();
}

void JsonWriter::PutLineBreak() {
    // The clamp turns a negative IndentValue into no indentation instead of a huge size.
    const long spaces = std::max(0L, static_cast<long>(indent_level_) * IndentValue);
    char* d = Room(static_cast<size_t>(spaces) + 1);
    *d++ = '\n';
    std::memset(d, ' ', static_cast<size_t>(spaces));
    Commit(d + spaces);
}

// Room for the rest of the text as it is and the closing quote is kept at all times; an
// escape takes more room as it comes.
void JsonWriter::PutString(std::string_view str) {
    const auto* p = reinterpret_cast<const unsigned char*>(str.data());
    const auto* end = p + str.size();
    char* d = Room(str.size() + 2);
    *d++ = '"';
    while (p < end) {
        // Eight bytes at a time while none of them needs an escape.
        while (end - p >= 8) {
            // Goes through memcpy because p may have any alignment.
            uint64_t x;
            std::memcpy(&x, p, 8);
            if (NeedsEscape(x)) break;
            std::memcpy(d, p, 8);
            d += 8;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (kRaw[c]) {
            *d++ = static_cast<char>(c);
            ++p;
            continue;
        }
        // Commit before asking for more room: Room returns the position after the committed bytes,
        // and growing copes only with bytes that len_ already covers.
        Commit(d);
        if (c >= 0x80) {
            // Non-ASCII: well-formed sequences are decoded here; from the first byte that
            // is not one, the rest of the run goes through the general decoder (bad bytes
            // give U+FFFD, encoded surrogates their unit), which decodes it the same way.
            unsigned units[2];
            int count = 0;
            while (p < end && (count = DecodeStrict(p, end, units)) > 0) {
                // Two escapes of six bytes, enough for a surrogate pair.
                d = Room(12);
                for (int i = 0; i < count; ++i) d = PutUnitEscape(d, units[i]);
                Commit(d);
            }
            // DecodeStrict leaves p on the sequence it refused, so nothing is skipped or written
            // twice here.
            if (p < end && *p >= 0x80) {
                const auto* start = p;
                while (p < end && *p >= 0x80) ++p;
                const std::u16string rest = text::Utf8ToUtf16(
                    std::string_view(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start)));
                d = Room(rest.size() * 6);
                for (const char16_t unit : rest) d = PutUnitEscape(d, unit);
            }
        } else {
            ++p;
            d = Room(6);
            *d++ = '\\';
            switch (c) {
                case '"':
                case '\\':
                    *d++ = static_cast<char>(c);
                    break;
                case '\b':
                    *d++ = 'b';
                    break;
                case '\t':
                    *d++ = 't';
                    break;
                case '\n':
                    *d++ = 'n';
                    break;
                case '\f':
                    *d++ = 'f';
                    break;
                case '\r':
                    *d++ = 'r';
                    break;
                default:
                    d = PutUnitEscape(d - 1, c);
            }
        }
        Commit(d);
        // Restores the room for the unread bytes and the closing quote, which the unchecked copies
        // above depend on.
        d = Room(static_cast<size_t>(end - p) + 1);
    }
    *d++ = '"';
    Commit(d);
}

// Bookkeeping after an item of the current level: a property's value settles the
// property; anything else counts as an item.
void JsonWriter::ValueWritten() {
    WriterContext& context = ctx_stack.back();
    if (context.ExpectingValue) {
        context.ExpectingValue = false;
    } else {
        ++context.Count;
    }
}

void JsonWriter::Open(bool array) {
    DoValidation(Condition::NotAProperty);
    PutNewline();
    Put(array ? '[' : '{');
    // The container counts as an item of its parent, so this must run before the new level is
    // pushed. When the container closes, the parent is already up to date.
    ValueWritten();
    WriterContext context;
    context.InArray = array;
    context.InObject = !array;
    ctx_stack.push_back(context);
    ++indent_level_;
    Flush();
}

void JsonWriter::CloseLevel(char bracket) {
    if (ctx_stack.size() > 1) ctx_stack.pop_back();  // the root level is never closed
    if (indent_level_ > 0) --indent_level_;
    // The level is dropped first so that the bracket lines up with the line that opened it. An
    // empty container gets this line break too.
    if (PrettyPrint) PutLineBreak();
    Put(bracket);
    // Back at the root, the document is complete, and Check refuses further calls until Reset().
    if (ctx_stack.size() == 1) has_reached_end = true;
    Flush();
}

void JsonWriter::FlushToSink() {
    if (sb_ != nullptr) {
        sb_->append(buf_.data(), len_);
        // Only the length is cleared; the room is reused by the next call.
        len_ = 0;
    } else if (stream_ != nullptr) {
        stream_->write(buf_.data(), static_cast<std::streamsize>(len_));
        len_ = 0;
    }
}

void JsonWriter::WriteObjectStart() { Open(false); }

void JsonWriter::WriteArrayStart() { Open(true); }

void JsonWriter::WriteObjectEnd() {
    DoValidation(Condition::InObject);
    CloseLevel('}');
}

void JsonWriter::WriteArrayEnd() {
    DoValidation(Condition::InArray);
    CloseLevel(']');
}

void JsonWriter::WritePropertyName(std::string_view property_name) {
    DoValidation(Condition::Property);
    PutNewline();
    PutString(property_name);
    WriterContext& context = ctx_stack.back();
    if (PrettyPrint) {
        const int length = static_cast<int>(text::Utf16Length(property_name));
        if (length > context.Padding) context.Padding = length;
        // After "abc", the name "a" gets 3 - 1 + 1 = 3 spaces and "abc" itself gets 1. Padding is
        // at least length here, so the count never drops below 1. Names already written are not
        // realigned when a longer one follows.
        const size_t spaces = static_cast<size_t>(context.Padding - length + 1);
        char* d = Room(spaces + 2);
        std::memset(d, ' ', spaces);
        d[spaces] = ':';
        d[spaces + 1] = ' ';
        Commit(d + spaces + 2);
    } else {
        Put(':');
    }
    // The property is counted here, with its name, which is why ValueWritten only clears
    // ExpectingValue for its value.
    ++context.Count;
    context.ExpectingValue = true;
    Flush();
}

// A string_view must not be built from a null pointer, hence the explicit empty view.
void JsonWriter::WritePropertyName(const char* property_name) {
    WritePropertyName(property_name != nullptr ? std::string_view(property_name) : std::string_view());
}

void JsonWriter::Write(bool boolean) {
    DoValidation(Condition::Value);
    PutNewline();
    char* d = Room(5);
    std::memcpy(d, boolean ? "true" : "false", boolean ? 4 : 5);
    Commit(d + (boolean ? 4 : 5));
    ValueWritten();
    Flush();
}

void JsonWriter::Write(double number) {
    // Applies even with Validate off, and comes before any output.
    if (!std::isfinite(number)) {
        throw JsonException("Can't write the non-finite number " + text::FormatGeneral(number) + " as JSON");
    }
    DoValidation(Condition::Value);
    PutNewline();
    char* start = Room(text::GeneralMaxLength + 2);
    char* end = text::WriteGeneral(start, number);
    // Without the suffix 3.0 would read back as an integer: Lexer sets fraction_ only for a point
    // or an exponent.
    if (std::find_if(start, end, [](char c) { return c == '.' || c == 'E'; }) == end) {
        *end++ = '.';
        *end++ = '0';
    }
    Commit(end);
    ValueWritten();
    Flush();
}

template <class Int>
void JsonWriter::WriteInteger(Int number) {
    DoValidation(Condition::Value);
    PutNewline();
    // The longest 64-bit values take 20 characters, so to_chars cannot run out of room.
    char* d = Room(24);
    Commit(std::to_chars(d, d + 24, number).ptr);
    ValueWritten();
    Flush();
}

void JsonWriter::Write(int32_t number) { WriteInteger(number); }

void JsonWriter::Write(int64_t number) { WriteInteger(number); }

void JsonWriter::Write(uint64_t number) { WriteInteger(number); }

void JsonWriter::Write(std::string_view str) {
    DoValidation(Condition::Value);
    PutNewline();
    PutString(str);
    ValueWritten();
    Flush();
}

void JsonWriter::Write(const char* str) {
    Write(str != nullptr ? std::string_view(str) : std::string_view());
}

void JsonWriter::WriteDecimal(std::string_view decimal_text) {
    // Checked whatever Validate says, and reported as std::invalid_argument rather than
    // JsonException. The text is then copied unchanged, so "1.50" keeps its trailing zero.
    if (!IsDecimalText(decimal_text)) {
        throw std::invalid_argument("Not a decimal number: '" + std::string(decimal_text) + "'");
    }
    DoValidation(Condition::Value);
    PutNewline();
    char* d = Room(decimal_text.size());
    std::memcpy(d, decimal_text.data(), decimal_text.size());
    Commit(d + decimal_text.size());
    ValueWritten();
    Flush();
}
