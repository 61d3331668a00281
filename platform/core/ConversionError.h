#pragma once
// Errors of checked conversions between plain values: a value outside the target's range
// (OverflowError) and a text that does not have the target's form (InvalidFormatError). The
// messages follow the managed runtime's, e.g. "Value was either too large or too small for
// an unsigned byte.", because gameplay code may show or match them.

#include <stdexcept>
#include <string>

namespace engine {

struct OverflowError : std::overflow_error {
    using std::overflow_error::overflow_error;
};

struct InvalidFormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

}  // namespace engine
