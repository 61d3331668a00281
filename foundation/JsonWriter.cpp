#include "foundation/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/JsonException.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextCodec.h"

namespace {

// ASCII bytes written into a string as they are.
constexpr std::array<bool, 256> MakeRawTable() {
    std::array<bool, 256> t{};
    for (int c = 32; c <= 126; ++c) t[c] = c != '"' && c != '\\';
    return t;
}
constexpr std::array<bool, 256> kRaw = MakeRawTable();

void PutUnitEscape(std::string& out, unsigned unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char esc[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                         kHex[unit & 0xF]};
    out.append(esc, 6);
}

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

JsonWriter::JsonWriter() : out_(&own_) { ctx_stack.emplace_back(); }

JsonWriter::JsonWriter(std::string& sb) : out_(&sb) { ctx_stack.emplace_back(); }

JsonWriter::JsonWriter(std::ostream& writer) : out_(&own_), stream_(&writer) { ctx_stack.emplace_back(); }

std::string JsonWriter::ToString() const { return stream_ != nullptr ? std::string() : *out_; }

void JsonWriter::Reset() {
    has_reached_end = false;
    ctx_stack.clear();
    ctx_stack.emplace_back();
    indent_level_ = 0;
    out_->clear();
}

void JsonWriter::DoValidation(Condition cond) const {
    if (!Validate) return;
    if (has_reached_end) throw JsonException("A complete JSON symbol has already been written");
    const WriterContext& context = ctx_stack.back();
    switch (cond) {
        case Condition::InArray:
            if (!context.InArray) throw JsonException("Can't close an array here");
            break;
        case Condition::InObject:
            if (!context.InObject || context.ExpectingValue) throw JsonException("Can't close an object here");
            break;
        case Condition::NotAProperty:
            if (context.InObject && !context.ExpectingValue) throw JsonException("Expected a property");
            break;
        case Condition::Property:
            if (!context.InObject || context.ExpectingValue) throw JsonException("Can't add a property here");
            break;
        case Condition::Value:
            if (!context.InArray && !context.ExpectingValue) throw JsonException("Can't add a value here");
            break;
    }
}

// The separator before an item: "," after an earlier item of the level, and with pretty
// printing a line break and the indentation, except before a property's value.
void JsonWriter::PutNewline() {
    const WriterContext& context = ctx_stack.back();
    if (context.ExpectingValue) return;
    if (context.Count > 0) out_->push_back(',');
    if (PrettyPrint) {
        out_->push_back('\n');
        PutIndent();
    }
}

void JsonWriter::PutIndent() {
    const long spaces = static_cast<long>(indent_level_) * IndentValue;
    if (spaces > 0) out_->append(static_cast<size_t>(spaces), ' ');
}

void JsonWriter::PutString(std::string_view str) {
    std::string& out = *out_;
    out.push_back('"');
    const char* p = str.data();
    const char* end = p + str.size();
    while (p < end) {
        const char* run = p;
        while (p < end && kRaw[static_cast<unsigned char>(*p)]) ++p;
        out.append(run, p);
        if (p == end) break;
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x80) {
            // Non-ASCII: decode the run to UTF-16 units (bad bytes give U+FFFD).
            const char* start = p;
            while (p < end && static_cast<unsigned char>(*p) >= 0x80) ++p;
            for (const char16_t unit : text::Utf8ToUtf16(std::string_view(start, static_cast<size_t>(p - start)))) {
                PutUnitEscape(out, unit);
            }
            continue;
        }
        ++p;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                PutUnitEscape(out, c);
        }
    }
    out.push_back('"');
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
    out_->push_back(array ? '[' : '{');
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
    if (PrettyPrint) {
        out_->push_back('\n');
        PutIndent();
    }
    out_->push_back(bracket);
    if (ctx_stack.size() == 1) has_reached_end = true;
    Flush();
}

void JsonWriter::Flush() {
    if (stream_ == nullptr || own_.empty()) return;
    stream_->write(own_.data(), static_cast<std::streamsize>(own_.size()));
    own_.clear();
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
        out_->append(static_cast<size_t>(context.Padding - length + 1), ' ');
        out_->append(": ");
    } else {
        out_->push_back(':');
    }
    ++context.Count;
    context.ExpectingValue = true;
    Flush();
}

void JsonWriter::WritePropertyName(const char* property_name) {
    WritePropertyName(property_name != nullptr ? std::string_view(property_name) : std::string_view());
}

void JsonWriter::Write(bool boolean) {
    DoValidation(Condition::Value);
    PutNewline();
    out_->append(boolean ? "true" : "false");
    ValueWritten();
    Flush();
}

void JsonWriter::Write(double number) {
    if (!std::isfinite(number)) {
        throw JsonException("Can't write the non-finite number " + text::FormatGeneral(number) + " as JSON");
    }
    DoValidation(Condition::Value);
    PutNewline();
    const size_t start = out_->size();
    text::AppendGeneral(*out_, number);
    if (out_->find_first_of(".E", start) == std::string::npos) out_->append(".0");
    ValueWritten();
    Flush();
}

template <class Int>
void JsonWriter::WriteInteger(Int number) {
    DoValidation(Condition::Value);
    PutNewline();
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, number);
    out_->append(buf, r.ptr);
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

void JsonWriter::Write(const char* str) { Write(str != nullptr ? std::string_view(str) : std::string_view()); }

void JsonWriter::WriteDecimal(std::string_view decimal_text) {
    if (!IsDecimalText(decimal_text)) {
        throw std::invalid_argument("Not a decimal number: '" + std::string(decimal_text) + "'");
    }
    DoValidation(Condition::Value);
    PutNewline();
    out_->append(decimal_text);
    ValueWritten();
    Flush();
}
