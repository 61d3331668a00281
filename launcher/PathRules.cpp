/*
 * Turns float versions into path text and back, and judges whether a version text can stand in a
 * URL. ParseVersion leaves white space and sign to SplitNumberText, while IsUrlSafeVersion looks
 * at characters and never parses. The two tests differ: "1.2.3" is URL-safe but no float, and
 * "1E+07" is a float but fails on its "+".
 */
#include "launcher/PathRules.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "launcher/MD5Utils.h"
#include "launcher/NumberText.h"

std::string PathRules::VersionText(float version) {
    if (std::isnan(version)) {
        return "NaN";
    }
    if (std::isinf(version)) {
        return version > 0 ? "Infinity" : "-Infinity";
    }
    char buf[32];
    // The longest result, such as "-1.234568e-38", fits well within 32 bytes, so the error code is
    // not read. 12345678 gives "1.234568e+07".
    const auto end = std::to_chars(buf, buf + sizeof buf, version, std::chars_format::general, 7).ptr;
    std::string text(buf, end);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

std::optional<float> PathRules::ParseVersion(std::string_view text) {
    const auto [negative, body] = SplitNumberText(text);
    text = body;
    // from_chars would also take "inf" and "nan"; a version must start with a digit or ".".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    float value = 0;
    const auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // "1.2.3" stops at the second dot and "1e99" is out of range; both give nullopt.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // from_chars accepts no "+", so the sign was cut off earlier and is applied here.
    return negative ? -value : value;
}

bool PathRules::IsUrlSafeVersion(std::string_view text) {
    if (text.empty() || text == "." || text == "..") {
        return false;
    }
    // The texts of non-finite numbers: a version that is no number at all must not pass.
    std::string lower;
    for (const char c : text) {
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (lower.starts_with('-')) {
        lower.erase(0, 1);
    }
    if (lower == "nan" || lower == "inf" || lower == "infinity") {
        return false;
    }
    for (const char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '.' || c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

const std::string& PathRules::AotMetaLocalName() {
    static const std::string name = MD5Utils::MDEncode("AotMeta");
    return name;
}
