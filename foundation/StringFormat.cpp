#include "foundation/StringFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

std::string FormatComposite(std::string_view format, std::span<const engine::Value> args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const engine::Value& v : args) {
        switch (v.Kind()) {
            case engine::ValueKind::Int32: store.push_back(v.AsInt32()); break;
            case engine::ValueKind::Int64: store.push_back(v.AsInt64()); break;
            default: store.push_back(v.ToString()); break;
        }
    }
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), store);
    } catch (const fmt::format_error& e) {
        throw FormatError(std::string("bad format \"") + std::string(format) + "\": " + e.what());
    }
}
