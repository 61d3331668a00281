/*
 * Builds the region names of an image sequence's frames, which loaders use for lookup.
 */
#include "platform/skeletal/Sequence.h"

#include <stdexcept>

namespace engine::skeletal {

Sequence::Sequence(int count) : count_(count) {
    if (count < 0)
        throw std::invalid_argument("Sequence frame count must not be negative: " + std::to_string(count));
}

std::string Sequence::GetPath(std::string_view basePath, int index) const {
    // Widened first, so Start + index cannot overflow int.
    std::string number = std::to_string(static_cast<long long>(Start) + index);
    std::string path(basePath);
    bool negative = !number.empty() && number[0] == '-';
    if (negative) {
        path += '-';
        number.erase(0, 1);
    }
    // The sign is not counted as a digit: with Digits 3, 7 becomes 007 and -7 becomes -007.
    if (Digits > 0 && number.size() < static_cast<std::size_t>(Digits)) {
        path.append(static_cast<std::size_t>(Digits) - number.size(), '0');
    }
    return path + number;
}

}  // namespace engine::skeletal
