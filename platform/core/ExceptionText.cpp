/*
 * Turns exceptions and C++ types into readable text with the ABI's demangler and hands the result
 * to the engine log.
 */
#include "platform/core/ExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/io/EngineLog.h"

namespace engine {

namespace {

// The demangler allocates its result with malloc, hence std::free as the deleter. If it fails, the
// raw name is returned.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string DescribeException(const std::exception_ptr& error) {
    try {
        // Rethrowing lets the catch clauses sort by type; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(const std::exception_ptr& error, std::string_view where) {
    EngineLog::Exception(DescribeException(error), where);
}

}  // namespace engine
