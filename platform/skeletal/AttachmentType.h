#pragma once
// The kinds of attachment the skeletal runtime knows, in the order of their values, and the
// parser that maps a kind's name (any case) to its value.

#include <cstdint>
#include <string_view>

namespace engine::skeletal {

enum class AttachmentType : int32_t {
    Region = 0,
    Boundingbox = 1,
    Mesh = 2,
    Linkedmesh = 3,
    Path = 4,
    Point = 5,
    Clipping = 6,
    Sequence = 7,
};

// Matches `name` against the kind names without regard to ASCII case. Only names are
// accepted (no numbers, no surrounding blanks); anything else throws std::invalid_argument
// naming the text.
AttachmentType ParseAttachmentType(std::string_view name);

std::string_view ToString(AttachmentType type);

}  // namespace engine::skeletal
