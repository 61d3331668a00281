/*
 * Converts between UTF-8 and UTF-16 and builds the length, validity and control-character helpers
 * on the same steps. Everything that reads UTF-8 goes through DecodeOne, which always advances by
 * at least one byte, so the loops end on malformed input too. Only the validity check decodes
 * strictly; the others let encoded surrogates through.
 */
#include "platform/core/TextCodec.h"

#include <algorithm>

namespace text {
namespace {

// Decodes one sequence at s[i]; returns the code point (or U+FFFD) and advances i.
// strict rejects encoded surrogates.
char32_t DecodeOne(std::string_view s, std::size_t& i, bool strict, bool& ok) {
    ok = true;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        // The smallest code point that needs this length; anything below it was encoded with too
        // many bytes and is refused after decoding.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        ok = false;
        return 0xFFFD;
    }
    if (i + len > s.size()) {
        // Only the lead byte is consumed, so decoding resumes at the next one. A text ending in E2
        // 82 therefore gives two U+FFFD, one per byte.
        ++i;
        ok = false;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            ok = false;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // For example, C0 80 decodes to 0, below the minimum 0x80, and is rejected. ED A0 80 gives
    // 0xD800, which is rejected only when strict.
    if (cp < min || cp > 0x10FFFF || (strict && cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        ok = false;
        return 0xFFFD;
    }
    i += len;
    return cp;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // Units never outnumber bytes: one to three bytes give one unit, four give two.
    out.reserve(s.size());
    std::size_t i = 0;
    bool ok = true;
    while (i < s.size()) {
        const char32_t cp = DecodeOne(s, i, false, ok);
        if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600; its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // Only a high surrogate directly followed by a low one is joined. A lone one falls through
        // and is encoded as three bytes.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

std::size_t Utf16Length(std::string_view s) {
    std::size_t n = 0;
    std::size_t i = 0;
    bool ok = true;
    while (i < s.size()) n += DecodeOne(s, i, false, ok) >= 0x10000 ? 2 : 1;
    return n;
}

bool IsStrictUtf8(std::string_view s) {
    std::size_t i = 0;
    bool ok = true;
    while (i < s.size()) {
        DecodeOne(s, i, true, ok);
        if (!ok) return false;
    }
    return true;
}

std::string Utf16LeBytes(std::string_view utf8) {
    const std::u16string units = Utf8ToUtf16(utf8);
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        // Low byte first, whatever the host's byte order: U+20AC becomes AC 20.
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    }
    return out;
}

std::string WithoutControlCharacters(std::string_view utf8, bool keepLineBreaks) {
    // Every non-ASCII byte counts here, because a C1 control takes two bytes in UTF-8 (U+0085 is
    // C2 85) and can only be told from ordinary letters after decoding.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c >= 0x7F; };
    if (std::none_of(utf8.begin(), utf8.end(),
                     [&](char c) { return isControl(static_cast<unsigned char>(c)); }))
        return std::string(utf8);  // plain printable ASCII, the usual case
    std::u16string units = Utf8ToUtf16(utf8);
    for (char16_t& u : units) {
        // A carriage return is not exempt and is still replaced.
        if (keepLineBreaks && (u == u'\n' || u == u'\t')) continue;
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) u = 0xFFFD;
    }
    return Utf16ToUtf8(units);
}

}  // namespace text
