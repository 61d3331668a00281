#pragma once
// Fills the system's "{0}"-style composite formats at run time. Arguments keep their kind
// (integers format as integers), other values use their text form. A format that names a
// missing argument or is malformed throws FormatError: never a crash.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string FormatComposite(std::string_view format, std::span<const engine::Value> args);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    const engine::Value values[] = {engine::Value(args)...};
    return FormatComposite(format, std::span<const engine::Value>(values, sizeof...(Args)));
}

inline std::string FormatText(std::string_view format) { return FormatComposite(format, {}); }
