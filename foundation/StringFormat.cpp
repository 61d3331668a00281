#include "foundation/StringFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr int kMaxPrecision = 99;
constexpr long kMaxAlignment = 100000;
constexpr long kMaxIndex = 1000000;

[[noreturn]] void Fail(std::string_view named, std::string_view why) {
    throw FormatError("bad format \"" + std::string(named) + "\": " + std::string(why));
}

// A number as decimal digits: value = 0.digits x 10^point, sign apart. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

DecimalDigits FromInteger(bool negative, uint64_t magnitude) {
    DecimalDigits d;
    d.negative = negative;
    if (magnitude != 0) d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    return d;
}

// The shortest digits that read back to value (a float reads back as a float).
template <class F>
DecimalDigits FromFloating(F value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    if (*p == '-') ++p;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.point = exponent + 1;
    return d;
}

// The value rounded half away from zero to `decimals` places, split into its integer digits
// (empty when the integer part is zero) and exactly `decimals` fraction digits.
struct Rounded {
    std::string integer;
    std::string fraction;
    bool negative = false;  // only when the rounded value is not zero
};

Rounded RoundTo(const DecimalDigits& d, int decimals) {
    // scaled = round(|value| x 10^decimals) as a digit string.
    const long keep = static_cast<long>(d.point) + decimals;
    std::string scaled;
    if (keep >= static_cast<long>(d.digits.size())) {
        scaled = d.digits;
        scaled.append(static_cast<size_t>(keep) - d.digits.size(), '0');
    } else if (keep >= 0) {
        scaled = d.digits.substr(0, static_cast<size_t>(keep));
        if (d.digits[static_cast<size_t>(keep)] >= '5') {
            size_t i = scaled.size();
            while (i > 0 && scaled[i - 1] == '9') scaled[--i] = '0';
            if (i == 0) {
                scaled.insert(scaled.begin(), '1');
            } else {
                ++scaled[i - 1];
            }
        }
    }
    const size_t first = scaled.find_first_not_of('0');
    scaled = first == std::string::npos ? std::string() : scaled.substr(first);

    Rounded r;
    r.negative = d.negative && !scaled.empty();
    const auto n = static_cast<size_t>(decimals);
    if (scaled.size() <= n) {
        r.fraction = std::string(n - scaled.size(), '0') + scaled;
    } else {
        r.integer = scaled.substr(0, scaled.size() - n);
        r.fraction = scaled.substr(scaled.size() - n);
    }
    return r;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        out += integer[i];
        const size_t rest = integer.size() - 1 - i;
        if (rest > 0 && rest % 3 == 0) out += ',';
    }
    return out;
}

// ---- Parsed formats -------------------------------------------------------------------------

struct Standard {
    char letter = 0;  // upper case, except 'x'
    std::optional<int> precision;
};

struct CustomToken {
    enum Kind : uint8_t { Literal, Zero, Hash, Point, Comma } kind;
    char c = 0;
};

struct Custom {
    std::vector<CustomToken> tokens;
    int intPlaceholders = 0;
    int forcedInt = 0;  // integer digits always shown (from the first '0' on)
    int fracPlaceholders = 0;
    int forcedFrac = 0;  // fraction digits always shown (up to the last '0')
    bool grouping = false;
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<Standard> ParseStandard(std::string_view spec, std::string_view named) {
    if (spec.empty() || !IsAsciiLetter(spec[0])) return std::nullopt;
    for (size_t i = 1; i < spec.size(); ++i) {
        if (!IsAsciiDigit(spec[i])) return std::nullopt;
    }
    Standard s;
    const char upper = static_cast<char>(spec[0] & ~0x20);
    switch (upper) {
        case 'D':
        case 'F':
        case 'N':
            s.letter = upper;
            break;
        case 'X':
            s.letter = spec[0];
            break;
        default:
            Fail(named, "the format \"" + std::string(spec) + "\" is not supported");
    }
    if (spec.size() > 1) {
        if (spec.size() > 3) Fail(named, "a precision is at most " + std::to_string(kMaxPrecision));
        s.precision = std::stoi(std::string(spec.substr(1)));
    }
    return s;
}

Custom ParseCustom(std::string_view spec, std::string_view named) {
    Custom c;
    bool afterPoint = false;
    int firstZero = -1;  // index of the first '0' among the integer placeholders
    for (size_t i = 0; i < spec.size(); ++i) {
        const char ch = spec[i];
        switch (ch) {
            case '0':
            case '#': {
                const bool zero = ch == '0';
                c.tokens.push_back({zero ? CustomToken::Zero : CustomToken::Hash, ch});
                if (afterPoint) {
                    ++c.fracPlaceholders;
                    if (zero) c.forcedFrac = c.fracPlaceholders;
                } else {
                    if (zero && firstZero < 0) firstZero = c.intPlaceholders;
                    ++c.intPlaceholders;
                }
                break;
            }
            case '.':
                if (afterPoint) Fail(named, "a number format has one decimal point");
                afterPoint = true;
                c.tokens.push_back({CustomToken::Point, ch});
                break;
            case ',':
                c.tokens.push_back({CustomToken::Comma, ch});
                break;
            case ';':
            case '%':
            case '\\':
            case '\'':
            case '"':
                Fail(named,
                     "the custom number format character '" + std::string(1, ch) + "' is not supported");
            case 'E':
            case 'e': {
                size_t j = i + 1;
                if (j < spec.size() && (spec[j] == '+' || spec[j] == '-')) ++j;
                if (j < spec.size() && spec[j] == '0')
                    Fail(named, "exponent number formats are not supported");
                c.tokens.push_back({CustomToken::Literal, ch});
                break;
            }
            default:
                if (spec.substr(i, 3) == "\xE2\x80\xB0")
                    Fail(named, "per-mille number formats are not supported");
                c.tokens.push_back({CustomToken::Literal, ch});
                break;
        }
    }
    c.forcedInt = firstZero < 0 ? 0 : c.intPlaceholders - firstZero;
    if (c.intPlaceholders + c.fracPlaceholders == 0) {
        Fail(named, "the format \"" + std::string(spec) + "\" has no digit placeholder");
    }
    // A comma must sit between two integer placeholders (grouping); scaling commas are not supported.
    int placeholdersSeen = 0;
    bool inInteger = true;
    for (const CustomToken& t : c.tokens) {
        if (t.kind == CustomToken::Point) inInteger = false;
        if (t.kind == CustomToken::Zero || t.kind == CustomToken::Hash) ++placeholdersSeen;
        if (t.kind != CustomToken::Comma) continue;
        if (!inInteger || placeholdersSeen == 0 || placeholdersSeen == c.intPlaceholders) {
            Fail(named, "a comma must stand between integer digit placeholders");
        }
        c.grouping = true;
    }
    return c;
}

std::string ApplyCustom(const Custom& c, const DecimalDigits& d) {
    Rounded r = RoundTo(d, c.fracPlaceholders);
    while (static_cast<int>(r.fraction.size()) > c.forcedFrac && r.fraction.back() == '0')
        r.fraction.pop_back();
    std::string integer = r.integer;
    if (static_cast<int>(integer.size()) < c.forcedInt) {
        integer.insert(0, static_cast<size_t>(c.forcedInt) - integer.size(), '0');
    }
    const int n = static_cast<int>(integer.size());
    const int p = c.intPlaceholders;

    std::string out = r.negative ? "-" : "";
    const auto emit = [&](int index) {
        out += integer[static_cast<size_t>(index)];
        const int rest = n - 1 - index;
        if (c.grouping && rest > 0 && rest % 3 == 0) out += ',';
    };
    int k = 0;     // integer placeholders passed
    size_t j = 0;  // fraction placeholders passed
    bool afterPoint = false;
    for (const CustomToken& t : c.tokens) {
        switch (t.kind) {
            case CustomToken::Literal:
                out += t.c;
                break;
            case CustomToken::Comma:
                break;
            case CustomToken::Point:
                if (p == 0) out += integer;  // ".00" still shows an integer part above zero
                if (!r.fraction.empty()) out += '.';
                afterPoint = true;
                break;
            case CustomToken::Zero:
            case CustomToken::Hash:
                if (afterPoint) {
                    if (j < r.fraction.size()) out += r.fraction[j];
                    ++j;
                    break;
                }
                // Digits beyond the placeholders all go out at the first one.
                if (k == 0) {
                    for (int i = 0; i < n - p; ++i) emit(i);
                }
                if (const int index = n - p + k; index >= 0) emit(index);
                ++k;
                break;
        }
    }
    return out;
}

// ---- Applying a format ---------------------------------------------------------------------

bool IsNumber(const engine::Value& v) {
    switch (v.Kind()) {
        case engine::ValueKind::Int32:
        case engine::ValueKind::Int64:
        case engine::ValueKind::Float:
        case engine::ValueKind::Double:
            return true;
        default:
            return false;
    }
}

bool IsInteger(const engine::Value& v) {
    return v.Is(engine::ValueKind::Int32) || v.Is(engine::ValueKind::Int64);
}

DecimalDigits DigitsOf(const engine::Value& v) {
    switch (v.Kind()) {
        case engine::ValueKind::Int32: {
            const int32_t i = v.AsInt32();
            return FromInteger(i < 0, i < 0 ? 0u - static_cast<uint64_t>(static_cast<int64_t>(i))
                                            : static_cast<uint64_t>(i));
        }
        case engine::ValueKind::Int64: {
            const int64_t i = v.AsInt64();
            return FromInteger(i < 0, i < 0 ? 0u - static_cast<uint64_t>(i) : static_cast<uint64_t>(i));
        }
        case engine::ValueKind::Float:
            return FromFloating(v.AsFloat());
        default:
            return FromFloating(v.AsDouble());
    }
}

// "NaN", "Infinity" or "-Infinity" for a non-finite floating value, else nothing.
std::optional<std::string> NonFiniteText(const engine::Value& v) {
    double x = 0;
    if (v.Is(engine::ValueKind::Float)) x = v.AsFloat();
    if (v.Is(engine::ValueKind::Double)) x = v.AsDouble();
    if (std::isfinite(x)) return std::nullopt;
    return v.ToString();
}

std::string ApplyStandard(const Standard& s, const engine::Value& v, std::string_view named) {
    if ((s.letter == 'D' || s.letter == 'X' || s.letter == 'x') && !IsInteger(v)) {
        Fail(named, std::string("the format ") + s.letter + " needs an integer argument, not " +
                        std::string(engine::ToString(v.Kind())));
    }
    if (const auto text = NonFiniteText(v)) return *text;
    const int precision = s.precision.value_or(0);
    switch (s.letter) {
        case 'D': {
            const DecimalDigits d = DigitsOf(v);
            std::string digits = d.digits.empty() ? "0" : d.digits;
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return (d.negative ? "-" : "") + digits;
        }
        case 'X':
        case 'x': {
            const uint64_t bits = v.Is(engine::ValueKind::Int32) ? static_cast<uint32_t>(v.AsInt32())
                                                                 : static_cast<uint64_t>(v.AsInt64());
            char buf[24];
            std::string digits(buf, std::to_chars(buf, buf + sizeof buf, bits, 16).ptr);
            if (s.letter == 'X') {
                for (char& ch : digits) {
                    if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
                }
            }
            if (static_cast<int>(digits.size()) < precision) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return digits;
        }
        default: {  // F and N
            const Rounded r = RoundTo(DigitsOf(v), s.precision.value_or(2));
            const std::string integer = r.integer.empty() ? "0" : r.integer;
            std::string out = r.negative ? "-" : "";
            out += s.letter == 'N' ? Grouped(integer) : integer;
            if (!r.fraction.empty()) out += "." + r.fraction;
            return out;
        }
    }
}

std::string FormatOne(const engine::Value& value, std::string_view spec, std::string_view named) {
    if (spec.empty()) return value.ToString();
    if (const auto standard = ParseStandard(spec, named)) {
        return IsNumber(value) ? ApplyStandard(*standard, value, named) : value.ToString();
    }
    const Custom custom = ParseCustom(spec, named);
    if (!IsNumber(value)) return value.ToString();
    if (const auto text = NonFiniteText(value)) return *text;
    return ApplyCustom(custom, DigitsOf(value));
}

size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (const char ch : text) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

std::string FormatValue(const engine::Value& value, std::string_view format) {
    return FormatOne(value, format, format);
}

std::string FormatComposite(std::string_view format, std::span<const engine::Value> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const size_t size = format.size();
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < size && format[i] == ' ') ++i;
    };
    const auto readNumber = [&](long limit, std::string_view what) {
        long n = 0;
        const size_t start = i;
        while (i < size && IsAsciiDigit(format[i])) {
            n = n * 10 + (format[i] - '0');
            if (n > limit) Fail(format, std::string(what) + " is above " + std::to_string(limit));
            ++i;
        }
        if (i == start) Fail(format, std::string("a format item needs ") + std::string(what));
        return n;
    };
    while (i < size) {
        const char ch = format[i];
        if (ch == '}') {
            if (i + 1 < size && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(format, "a lone \"}\" (write \"}}\" for a brace)");
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < size && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const long index = readNumber(kMaxIndex, "an argument index");
        skipSpaces();
        long alignment = 0;
        if (i < size && format[i] == ',') {
            ++i;
            skipSpaces();
            const bool left = i < size && format[i] == '-';
            if (left) ++i;
            alignment = readNumber(kMaxAlignment, "an alignment");
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view spec;
        if (i < size && format[i] == ':') {
            const size_t start = ++i;
            while (i < size && format[i] != '}') {
                if (format[i] == '{') Fail(format, "a \"{\" inside a format item");
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= size || format[i] != '}') Fail(format, "a format item is not closed by \"}\"");
        ++i;
        if (static_cast<size_t>(index) >= args.size()) {
            Fail(format, "the index " + std::to_string(index) + " is past the " +
                             std::to_string(args.size()) + " argument(s)");
        }
        const std::string text = FormatOne(args[static_cast<size_t>(index)], spec, format);
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t length = CodePoints(text);
        const size_t pad = width > length ? width - length : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += text;
        if (alignment < 0) out.append(pad, ' ');
    }
    return out;
}
