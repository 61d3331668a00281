/*
 * Produces the text names used in type descriptions: C++ names are demangled and rewritten with
 * dots, and primitive kinds map to fixed names.
 */
#include "platform/core/TypeOf.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine::detail {

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw type_info name when demangling fails. The view may point into the
    // demangled buffer, so that buffer is freed only after the loop has copied the text.
    const std::string_view cpp = status == 0 && demangled != nullptr ? demangled : type.name();
    std::string name;
    name.reserve(cpp.size());
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        // Only a pair of colons becomes a dot, and the extra increment skips its second half:
        // Game::Item gives Game.Item.
        if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(cpp[i]);
        }
    }
    std::free(demangled);
    return name;
}

std::string_view PrimitiveName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::None:
            return "";
        case PrimitiveKind::Bool:
            return "System.Boolean";
        case PrimitiveKind::Char:
            return "System.Char";
        case PrimitiveKind::SByte:
            return "System.SByte";
        case PrimitiveKind::Byte:
            return "System.Byte";
        case PrimitiveKind::Int16:
            return "System.Int16";
        case PrimitiveKind::UInt16:
            return "System.UInt16";
        case PrimitiveKind::Int32:
            return "System.Int32";
        case PrimitiveKind::UInt32:
            return "System.UInt32";
        case PrimitiveKind::Int64:
            return "System.Int64";
        case PrimitiveKind::UInt64:
            return "System.UInt64";
        case PrimitiveKind::Float:
            return "System.Single";
        case PrimitiveKind::Double:
            return "System.Double";
        case PrimitiveKind::Decimal:
            return "System.Decimal";
        case PrimitiveKind::DateTime:
            return "System.DateTime";
    }
    // Reached only for a value outside the enumerators; None also gives an empty name.
    return "";
}

}  // namespace engine::detail
