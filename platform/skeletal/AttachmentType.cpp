/*
 * Converts attachment kinds to and from their names through one shared table, scanned in order in
 * both directions, so every name ToString takes from it parses back to the same value.
 */
#include "platform/skeletal/AttachmentType.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine::skeletal {

namespace {

// The array size must equal the number of rows: a spare row would hold an empty name with value 0,
// and an empty string would then parse as Region.
constexpr std::array<std::pair<std::string_view, AttachmentType>, 8> kNames{{
    {"Region", AttachmentType::Region},
    {"Boundingbox", AttachmentType::Boundingbox},
    {"Mesh", AttachmentType::Mesh},
    {"Linkedmesh", AttachmentType::Linkedmesh},
    {"Path", AttachmentType::Path},
    {"Point", AttachmentType::Point},
    {"Clipping", AttachmentType::Clipping},
    {"Sequence", AttachmentType::Sequence},
}};

// Bytes outside A to Z pass through unchanged, whatever the locale.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace

AttachmentType ParseAttachmentType(std::string_view name) {
    for (const auto& [text, type] : kNames) {
        if (EqualsIgnoreCase(text, name)) return type;
    }
    throw std::invalid_argument("Unknown attachment type: '" + std::string(name) + "'");
}

std::string_view ToString(AttachmentType type) {
    for (const auto& [text, value] : kNames) {
        if (value == type) return text;
    }
    // Reached for a value cast from outside the enum; ParseAttachmentType rejects this text.
    return "Unknown";
}

}  // namespace engine::skeletal
