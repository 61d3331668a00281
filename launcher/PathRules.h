#pragma once
// The parts of the path rules that MainDef and FileBaseUtils both need (MainDef forms its
// local paths with FileBaseUtils, and FileBaseUtils gives the stored metadata path in
// MainDef's form): the text of version numbers and the stored metadata file's name.

#include <optional>
#include <string>
#include <string_view>

class PathRules {
  public:
    // A 32-bit float version as written into paths: general format, at most 7 significant
    // digits, no trailing zeros, independent of the locale (2 -> "2", 1.25 -> "1.25",
    // 1e7 -> "1E+07"). NaN and infinities write as "NaN", "Infinity", "-Infinity".
    static std::string VersionText(float version);

    // The float of a version text: optional white space, an optional sign, decimal digits
    // with an optional "." fraction and exponent. Malformed text, NaN and infinities (an
    // overflow included) give nullopt. VersionText of the result reads back to it.
    static std::optional<float> ParseVersion(std::string_view text);

    // True when a version text may stand as one segment of a URL path: only
    // [0-9A-Za-z._-], not empty, not "." or "..", and not the text of NaN or an infinity
    // ("NaN", "Infinity", "inf", any case, with or without "-").
    static bool IsUrlSafeVersion(std::string_view text);

    // File name of the stored metadata file: MD5Utils::MDEncode of "AotMeta".
    static const std::string& AotMetaLocalName();
};
